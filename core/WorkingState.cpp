/*
 * Turns a state variable named by a string into display text. Each describeState overload holds a
 * static map from a member's name to a lambda that reads that member and passes it to the text
 * overload matching its type. TABRIX_STATE stringizes the member, so each key is exactly the
 * member's spelling. describe returns nothing for a name that is not in the map.
 */
#include "core/WorkingState.h"

#include <functional>
#include <map>

namespace tabrix {

namespace {
// An unset optional reads "Empty", an optional bool reads "True" or "False", and other values read
// as decimal: LoopRow 12 reads "12".
template <class T> std::string text(const std::optional<T>& v)
{
    if (!v)
        return "Empty";
    if constexpr (std::is_same_v<T, bool>)
        return *v ? "True" : "False";
    else
        return std::to_string(*v);
}

std::string text(bool v)
{
    return v ? "True" : "False";
}
std::string text(int v)
{
    return std::to_string(v);
}
std::string text(const std::string& v)
{
    return v;
}
// A name array is described only by its length, so three names read "3".
std::string text(const NameArray& v)
{
    return std::to_string(v.size());
}
std::string text(LoadKind k)
{
    switch (k) {
    case LoadKind::DatabaseFile: return "DatabaseFile";
    case LoadKind::Keyboard: return "Keyboard";
    case LoadKind::Delimited: return "Delimited";
    case LoadKind::Access: return "Access";
    // None, and any value outside the listed cases, falls through to "None".
    case LoadKind::None: break;
    }
    return "None";
}
std::string text(const TextTable& t)
{
    // A table is described by its size: 5 rows and 3 columns read "5x3".
    return std::to_string(t.rows()) + "x" + std::to_string(t.cols());
}
template <class State> using Fields = std::map<std::string_view, std::function<std::string(const State&)>>;

#define TABRIX_STATE(State, member)                                                                          \
    {                                                                                                        \
#member, [](const State& w) { return text(w.member); }                                               \
    }

template <class State>
std::optional<std::string> describe(const Fields<State>& fields, const State& s, std::string_view name)
{
    auto it = fields.find(name);
    if (it == fields.end())
        return std::nullopt;
    return it->second(s);
}
} // namespace

std::optional<std::string> describeState(const ConsoleState& s, std::string_view name)
{
#define S(member) TABRIX_STATE(ConsoleState, member)
    // The map is built once, on the first call. Its string_view keys point at the stringized
    // literals, which live for the whole program. The text overload is chosen at compile time from
    // each member's type.
    static const Fields<ConsoleState> fields = {
        S(LoadedRows),   S(LoadedFields), S(MarkRow),       S(MarkCol),       S(MarkLitRow),
        S(MarkLitCol),   S(MarkActive),   S(MarkLit),       S(MarkNew),       S(NoMarkReported),
        S(MarkRequest),  S(SelAnchorRow), S(SelAnchorCol),  S(SelEndRow),     S(SelEndCol),
        S(SelTop),       S(SelLeft),      S(SelBottom),     S(SelRight),      S(SelShown),
        S(SelHeld),      S(ColumnClip),   S(RowClip),       S(SelectionClip), S(BookmarkTaken),
        S(BookmarkRows), S(BookmarkCols), S(BookmarkCells), S(LoadedMatrix),  S(RecordIds),
        S(FieldNames),   S(PresentRow),   S(NewDatabase),   S(FreshCell),     S(AnsiKeys),
        S(Loading),      S(LastLoad),
    };
#undef S
    return describe(fields, s, name);
}

std::optional<std::string> describeState(const WorkingState& s, std::string_view name)
{
#define S(member) TABRIX_STATE(WorkingState, member)
    // LoopCol, PassKeyOption and SmoothField are int16_t and promote to text(int); WorkCount and
    // LoopRow take the optional overload, so unset values read "Empty".
    static const Fields<WorkingState> fields = {
        S(WorkCount), S(LoopRow), S(LoopCol), S(PassKeyOption), S(SmoothField), S(MessageTitle),
    };
#undef S
    return describe(fields, s, name);
}
#undef TABRIX_STATE

} // namespace tabrix
