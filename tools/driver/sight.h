#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace driver {

/// An object of the interface that the player can see, or can scroll to.
struct Sight {
  engine::Object* object;
  /// Its text, if it shows one.
  engine::Text* text;
  /// The part of its rectangle that no mask cuts off, in canvas space. Empty while it is scrolled away.
  engine::Rect shown;
};

/// Everything in sight: the front canvas first, and within a canvas in the order of the hierarchy.
std::vector<Sight> Survey();

/// What is in sight and fits `target`, labels before names.
///
/// A target is a label or an object's name, in any case and with `*` for any run of characters. Names of
/// objects above it may go before, as in "Dialog/Ok", and "#2" after it picks the second that fits.
std::vector<Sight> FindInSight(const std::string& target);

/// The text as a reader sees it, on one line.
std::string LabelOf(const engine::Text& text);

/// One line for each text and control in sight, grouped by the objects that they share.
std::string DescribeTree();

}  // namespace driver
