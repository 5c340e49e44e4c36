#include "core/WorkingState.h"

#include <functional>
#include <map>

namespace tabrix {

namespace {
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
    case LoadKind::None: break;
    }
    return "None";
}
std::string text(const TextTable& t)
{
    return std::to_string(t.rows()) + "x" + std::to_string(t.cols());
}
} // namespace

std::optional<std::string> describeState(const WorkingState& s, std::string_view name)
{
#define TABRIX_STATE(member)                                                                                 \
    {                                                                                                        \
#member, [](const WorkingState& w) { return text(w.member); }                                        \
    }
    static const std::map<std::string_view, std::function<std::string(const WorkingState&)>> fields = {
        TABRIX_STATE(WorkCount),      TABRIX_STATE(LoopRow),       TABRIX_STATE(LoopCol),
        TABRIX_STATE(LoadedRows),     TABRIX_STATE(LoadedFields),  TABRIX_STATE(MarkRow),
        TABRIX_STATE(MarkCol),        TABRIX_STATE(MarkLitRow),    TABRIX_STATE(MarkLitCol),
        TABRIX_STATE(MarkActive),     TABRIX_STATE(MarkLit),       TABRIX_STATE(MarkNew),
        TABRIX_STATE(NoMarkReported), TABRIX_STATE(MarkRequest),   TABRIX_STATE(PresentRow),
        TABRIX_STATE(SelAnchorRow),   TABRIX_STATE(SelAnchorCol),  TABRIX_STATE(SelEndRow),
        TABRIX_STATE(SelEndCol),      TABRIX_STATE(SelTop),        TABRIX_STATE(SelLeft),
        TABRIX_STATE(SelBottom),      TABRIX_STATE(SelRight),      TABRIX_STATE(SelShown),
        TABRIX_STATE(SelHeld),        TABRIX_STATE(ColumnClip),    TABRIX_STATE(RowClip),
        TABRIX_STATE(SelectionClip),  TABRIX_STATE(BookmarkTaken), TABRIX_STATE(BookmarkRows),
        TABRIX_STATE(BookmarkCols),   TABRIX_STATE(BookmarkCells), TABRIX_STATE(LoadedMatrix),
        TABRIX_STATE(RecordIds),      TABRIX_STATE(FieldNames),    TABRIX_STATE(NewDatabase),
        TABRIX_STATE(FreshCell),      TABRIX_STATE(AnsiKeys),      TABRIX_STATE(Loading),
        TABRIX_STATE(PassKeyOption),  TABRIX_STATE(SmoothField),   TABRIX_STATE(MessageTitle),
        TABRIX_STATE(LastLoad),
    };
#undef TABRIX_STATE
    auto it = fields.find(name);
    if (it == fields.end())
        return std::nullopt;
    return it->second(s);
}

} // namespace tabrix
