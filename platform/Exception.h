#pragma once
// The exception class that handlers raise and the application object shows in its error box.

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The general value conversion could not read its text.
class EVariantError : public Exception {
public:
    using Exception::Exception;
};

// A folder or file could not be read; ErrorCode is the system's error number.
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int errorCode)
        : Exception(std::move(message)), ErrorCode(errorCode)
    {
    }
    int ErrorCode;
};
