/*
 * Holds, for each keyboard step, the controls to show, hide, enable, disable and focus, as
 * space-separated name lists in one constant table. changesOf looks a step up by its enum value,
 * and a compile-time check keeps the table's rows matching the enum's order and count.
 */
#include "files/KeyboardSteps.h"

#include <cstddef>
#include <iterator>

namespace tabrix {

namespace {

// One table row: the step it is for, and its changes.
struct Row {
    KeyboardStep step;
    KeyboardStepChanges changes;
};

// clang-format off
constexpr Row kSteps[] = {
    // step                        show, hide, enable, disable, focus
    {KeyboardStep::Opened, {"", "cmdContinue cmdEdit cmdColumnsIn lblIntRows cmdRowsIn lblIntColumns AddAssets "
                                "lstAssets AddDests lstDests AddCosts lstCosts lblRows lblCols", "", "", nullptr}},
    {KeyboardStep::CountsCleared, {"", "", "", "cmdContinue cmdEdit", nullptr}},
    {KeyboardStep::CountsAsked, {"", "cmdStartInput", "", "", nullptr}},
    {KeyboardStep::CountsGiven, {"cmdRowsIn cmdColumnsIn cmdContinue cmdEdit lblIntRows lblIntColumns", "",
                                 "cmdContinue cmdEdit", "", nullptr}},
    {KeyboardStep::StartAgain, {"cmdStartInput", "", "", "", nullptr}},
    {KeyboardStep::ByRecords, {"AddAssets", "cmdEdit lstAssets", "AddAssets", "", "AddAssets"}},
    {KeyboardStep::RecordIdsEntered, {"AddDests lstDests", "AddCosts AddAssets lstAssets", "AddDests",
                                      "AddCosts AddAssets", "AddDests"}},
    {KeyboardStep::FieldNamesAsked, {"AddAssets lstAssets", "", "AddAssets", "", nullptr}},
    {KeyboardStep::FieldNamesEntered, {"AddCosts lstCosts", "AddDests", "AddCosts", "AddDests", nullptr}},
    {KeyboardStep::ValuesAsked, {"AddDests lstDests", "", "", "", nullptr}},
    {KeyboardStep::ValuesEntered, {"", "", "", "AddCosts AddAssets AddDests", nullptr}},
    {KeyboardStep::EditForm, {"AddDests lstDests", "cmdContinue", "", "AddCosts AddAssets AddDests cmdContinue",
                              nullptr}},
};
// clang-format on

constexpr bool inStepOrder()
{
    // Each row's step must equal its position, and the row count must reach EditForm, so a
    // missing, extra or reordered row stops the build.
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        if (static_cast<std::size_t>(kSteps[i].step) != i)
            return false;
    return std::size(kSteps) == static_cast<std::size_t>(KeyboardStep::EditForm) + 1;
}
static_assert(inStepOrder(), "one row a step, in the order of the steps");

} // namespace

// Indexes the table directly by the step's value, which the static_assert keeps matching.
const KeyboardStepChanges& changesOf(KeyboardStep step)
{
    // The table is in the order of the steps.
    return kSteps[static_cast<std::size_t>(step)].changes;
}

} // namespace tabrix
