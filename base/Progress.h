#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace tabrix {

// How a long read or write tells how far it has come, and hears that the user wants it stopped.
// The listener is told the fraction done (0 to 1) and answers false to stop. A reader or writer
// reports now and then (every few thousand lines, or every megabyte), and once told to stop it
// gives up where it is and leaves everything as it was. A default Progress has no listener and
// never stops.
class Progress {
public:
    using Listener = std::function<bool(double fraction)>;

    Progress() = default;
    explicit Progress(Listener listener)
        : shared_(std::make_shared<Shared>(Shared{std::move(listener), false}))
    {
    }

    // done of total of this part; false once stopping was asked for (then and ever after).
    bool report(std::uint64_t done, std::uint64_t total) const
    {
        if (!shared_)
            return true;
        if (shared_->stopped)
            return false;
        const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
        if (shared_->listener && !shared_->listener(from_ + (to_ - from_) * (share > 1.0 ? 1.0 : share)))
            shared_->stopped = true;
        return !shared_->stopped;
    }

    // Whether the listener asked to stop, through this progress or any part of it.
    bool stopped() const { return shared_ && shared_->stopped; }

    // The share from .. to (fractions of this one) for one step of a longer task; it stops with
    // the whole.
    Progress part(double from, double to) const
    {
        Progress p = *this;
        p.from_ = from_ + (to_ - from_) * from;
        p.to_ = from_ + (to_ - from_) * to;
        return p;
    }

private:
    struct Shared {
        Listener listener;
        bool stopped = false;
    };
    std::shared_ptr<Shared> shared_;
    double from_ = 0;
    double to_ = 1;
};

} // namespace tabrix
