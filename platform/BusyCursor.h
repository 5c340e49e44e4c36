#pragma once

namespace tabrix {

// The hourglass pointer.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
    virtual bool busy() const = 0;

    // Shows the hourglass for a scope, however it is left.
    class Scope {
    public:
        explicit Scope(BusyCursor& cursor) : cursor_(cursor) { cursor_.begin(); }
        ~Scope() { cursor_.end(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BusyCursor& cursor_;
    };
};

} // namespace tabrix
