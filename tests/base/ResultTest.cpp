/*
 * Checks that Result carries either a value or a Failure with a message and a reason.
 * parsePositive builds each outcome from text, and the tests read it back through ok(), the bool
 * conversion, operator* and failure(); Result<void> and move-only values are covered too.
 */
#include "base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using tabrix::Failure;
using tabrix::Result;

namespace {

// "x1" fails toInt and gives the quoted text as reason. "-3" parses but is not positive, so its
// failure carries an empty reason.
Result<int> parsePositive(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return Failure{QStringLiteral("Not a number."), QStringLiteral("\"%1\"").arg(text)};
    if (value <= 0)
        return Failure{QStringLiteral("The number must be positive."), {}};
    return value;
}

} // namespace

TEST(Result, CarriesValueOrFailure)
{
    const Result<int> good = parsePositive(QStringLiteral("12"));
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 12);

    const Result<int> bad = parsePositive(QStringLiteral("x1"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.failure().message, QStringLiteral("Not a number."));
    EXPECT_EQ(bad.failure().reason, QStringLiteral("\"x1\""));

    const Result<int> negative = parsePositive(QStringLiteral("-3"));
    ASSERT_FALSE(negative.ok());
    EXPECT_TRUE(negative.failure().reason.isEmpty());
}

TEST(Result, MovesOutValuesThatCannotBeCopied)
{
    Result<std::unique_ptr<std::string>> made = std::make_unique<std::string>("cells");
    ASSERT_TRUE(made.ok());
    // value() on the rvalue hands over the unique_ptr, which cannot be copied out.
    std::unique_ptr<std::string> taken = std::move(made).value();
    EXPECT_EQ(*taken, "cells");

    const Result<void> done;
    EXPECT_TRUE(done.ok());
    const Result<void> refused = Failure{QStringLiteral("Locked."), QStringLiteral("EBUSY")};
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().message, QStringLiteral("Locked."));
}
