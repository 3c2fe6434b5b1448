#pragma once
#include <exception>
#include <string>

namespace sudoku {

// The readable class name of a caught error, without namespaces ("ApiResponseException"), for
// log lines that name what went wrong without its message or trace.
std::string ErrorTypeName(const std::exception_ptr& error);
// The class name followed by ": " and the message.
std::string ErrorTypeAndMessage(const std::exception_ptr& error);

}  // namespace sudoku
