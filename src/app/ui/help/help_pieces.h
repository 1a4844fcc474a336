#pragma once

#include "app/ui/kit/kit.h"

#include <initializer_list>

/// What the help pages illustrate their rules with.
namespace zentiq::help {

Build<Node> block(int exp);
/// Blocks joined by plus signs, an arrow, and the block they make.
Build<Node> merge(std::initializer_list<int> exps, int resultExp);
/// A card with a picture above a sentence.
Build<Panel> lesson(Build<Node> picture, std::string_view text);
/// What the suffix of 1000^`thousands` stands for: "M: 10" to the 6.
Build<Label> legend(std::string_view suffix, int thousands);

} // namespace zentiq::help
