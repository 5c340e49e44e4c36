#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace tabrix {

// Why something did not happen: the sentence the user is shown, and the system's own reason (a
// file error, a driver's message, the line that broke a rule) for the details. Readers, loaders,
// savers and tools all report a failure this one way.
struct Failure {
    QString message;
    QString reason;
    // The user stopped the work (Cancel in a progress window): there is nothing to report, and
    // nothing was changed.
    bool cancelled = false;

    static Failure byCancel() { return Failure{{}, {}, true}; }

    bool operator==(const Failure&) const = default;
};

// A value, or the failure that kept it from being made.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

// Success with nothing to return, or a failure.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
    bool ok_ = true;
};

} // namespace tabrix
