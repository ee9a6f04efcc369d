#pragma once

namespace game {

/// A skier's specialization. The first three are alpine, the next three freeride; cards sort by the number.
enum class CardSpecialist { Technic, Sprinter, Endurance, Explorer, Acrobat, Speeder, None = 99 };

}  // namespace game
