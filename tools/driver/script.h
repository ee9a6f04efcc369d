#pragma once

#include <istream>
#include <string>

namespace driver {

class Driver;

/// Runs one command a line, skipping blank lines and those that begin with "#". Throws at the first that
/// fails, naming its line.
void RunScript(Driver& driver, std::istream& lines);

/// A line for each command.
std::string DescribeCommands();

}  // namespace driver
