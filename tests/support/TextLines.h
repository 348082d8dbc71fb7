#pragma once
// The lines of a text, without their line ends.

#include <string>
#include <vector>

std::vector<std::string> textLines(const std::string& text);
