/*
 * A small exception family rooted at RuntimeException. Each class reports its own name through the
 * virtual ClassName, which ReportException prints in place of the generic word "exception"; the
 * message defaults to empty.
 */
#pragma once
// The exceptions that end a handler: a missing object, a failed type check.

#include <stdexcept>
#include <string>

namespace fw {

class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message = "") : std::runtime_error(message) {}
    virtual const char* ClassName() const { return "RuntimeException"; }
};

class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& message = "") : RuntimeException(message) {}
    const char* ClassName() const override { return "NilObjectException"; }
};

class TypeMismatchException : public RuntimeException {
public:
    explicit TypeMismatchException(const std::string& message = "") : RuntimeException(message) {}
    const char* ClassName() const override { return "TypeMismatchException"; }
};

}  // namespace fw
