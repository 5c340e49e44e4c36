/*
 * Holds the fixed table pairing each help topic with its text file and answers lookups from it.
 * all() hands out the whole table in list order, and pathOf searches it by name and builds that
 * file's path in the text folder.
 */
#include "help/HelpTopics.h"

#include <array>

namespace tabrix::HelpTopics {

namespace {

// The names are the program's own, spellings included ("Matk(Remove)", "Column(Add Right}").
constexpr std::array<HelpTopic, 42> kTopics{{
    {"About", "about.txt"},
    {"ASCII Input File Format", "ASCIIIn.txt"},
    {"ASCII Output File Format", "ASCIIOut.txt"},
    {"Auto ID Records", "AutoID.txt"},
    {"Bookmark", "Bookmark.txt"},
    {"Column(Add Left)", "ColAddL.txt"},
    {"Column(Add Right}", "ColAddR.txt"},
    {"Column(Copy)", "ColCopy.txt"},
    {"Column(Cut)", "ColCut.txt"},
    {"Column(Delete)", "ColDel.txt"},
    {"Column(paste)", "ColPaste.txt"},
    {"Database Table Input", "DbIn.txt"},
    {"Database Table Output", "DbOut.txt"},
    {"EDIT", "Edit.txt"},
    {"File", "File.txt"},
    {"Find", "Find.txt"},
    {"General Description", "GDescrip.txt"},
    {"Getting Started", "GetStart.txt"},
    {"Home", "Home.txt"},
    {"Keyboard Input", "KeyIn.txt"},
    {"Mark", "mark.txt"},
    {"Mark(set)", "markset.txt"},
    {"Matk(Remove)", "markremo.txt"},
    {"Restore Bookmarked Matrix", "RBook.txt"},
    {"Restore Field ID's", "Rfids.txt"},
    {"Restore Initial Matrix", "RInitial.txt"},
    {"Restore Row ID's", "RRids.txt"},
    {"Row(Add after)", "AddRowA.txt"},
    {"Row(Add Before)", "AddRowB.txt"},
    {"Row(Copy)", "RowCopy.txt"},
    {"Row(Cut)", "RowCut.txt"},
    {"Row(Delete)", "RowDelet.txt"},
    {"Row(Paste)", "RowPaste.txt"},
    {"Save File", "SAVE.txt"},
    {"Setup", "Setup.txt"},
    {"Show", "Show.txt"},
    {"Snapshot", "Snapshot.txt"},
    {"Sort", "Sort.txt"},
    {"Spreadsheet and Statistics Files", "TableFil.txt"},
    {"Undo and Redo", "Undo.txt"},
    {"Unmark", "Unmark.txt"},
    {"VBA", "VBA.txt"},
}};

} // namespace

// The span views the static array, so it stays valid for the whole program and covers all 42
// topics.
std::span<const HelpTopic> all()
{
    return kTopics;
}

QString textFolderPath(const QString& file)
{
    // The file name is appended unchanged, so "Undo.txt" gives \vorn\text\Undo.txt.
    return QStringLiteral("\\vorn\\text\\") + file;
}

QString pathOf(const QString& topic)
{
    // Matching is exact and case-sensitive, and the first match wins. "Sort" gives the path of
    // "Sort.txt", while an unknown or differently cased name such as "sort" falls through to an
    // empty QString.
    for (const HelpTopic& t : kTopics)
        if (topic == QLatin1String(t.topic))
            return textFolderPath(QLatin1String(t.file));
    return QString();
}

} // namespace tabrix::HelpTopics
