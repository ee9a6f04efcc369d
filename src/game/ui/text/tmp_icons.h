#pragma once

#include <string>

/// The tags of the small pictures that texts can hold.
namespace game::TmpIcons {

inline const std::string star = "<sprite=2>";
inline const std::string coin = "<sprite=0>";
inline const std::string gem = "<sprite=1>";
inline const std::string crown = "<sprite=4>";
inline const std::string club = "<sprite=3>";
inline const std::string clubWithBg = "<sprite=8>";
inline const std::string clubMember = "<sprite=9>";
inline const std::string upArrow = "<sprite=10>";
inline const std::string downArrow = "<sprite=22>";
inline const std::string medal = "<sprite=11>";
inline const std::string freerideMedal = "<sprite=25>";
inline const std::string stamina = "<sprite=5>";
inline const std::string technic = "<sprite=6>";
inline const std::string sprint = "<sprite=7>";
inline const std::string explorer = "<sprite=23>";
inline const std::string acrobat = "<sprite=24>";
inline const std::string speeder = "<sprite=7>";
inline const std::string finish = "<sprite=26>";

/// The badge of a rank from 1 to 10. Any other logs an error and gives no picture.
std::string GetRankIcon(int rank);

}  // namespace game::TmpIcons
