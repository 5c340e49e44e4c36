/*
 * Makes an .xlsx file's bytes by running the helper program as a child process. The table is
 * encoded with TableTransfer into table.bin in a temporary folder. The helper is given that file
 * and the path of book.xlsx to write, and that file is then read back whole. Every failure goes
 * through fail, which fills *error when it is given and returns nothing. A stop asked through
 * progress returns nothing and leaves *error untouched. The temporary folder and its files are
 * removed when folder goes out of scope.
 */
#include "files/formats/XlsxExport.h"

#include "files/TableTransfer.h"
#include "platform/ChildProcess.h"

#include <QFile>
#include <QTemporaryDir>

namespace tabrix {

namespace XlsxExport {

std::optional<std::string> write(const TextTable& table, TableFile::Error* error, const Progress& progress)
{
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error)
            *error = {"The table cannot be written as an Excel workbook (.xlsx).", reason};
        return std::nullopt;
    };
    const QString program = findHelperProgram(QString::fromLatin1(kProgram));
    if (program.isEmpty())
        return fail(std::string("the program ") + kProgram + " is missing");
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail("no temporary folder: " + folder.errorString().toStdString());
    const QString input = folder.filePath(QStringLiteral("table.bin"));
    const QString output = folder.filePath(QStringLiteral("book.xlsx"));
    {
        // The block is scoped so the input file is closed before the child opens it.
        QFile file(input);
        const std::string bytes = TableTransfer::encode(table);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size()) ||
            !file.flush())
            return fail(file.errorString().toStdString());
    }
    // Progress hears 1 of 10 before the run and 9 of 10 after it, and nothing during the run.
    if (!progress.report(1, 10))
        return std::nullopt;
    ChildRequest request;
    request.program = program;
    request.arguments = {input, output};
    request.outputLimitBytes = 1 << 20;
    const ChildResult result = runChild(request);
    // Only a normal finish goes on. Every outcome other than NotStarted and Finished is reported
    // as a plain failure.
    switch (result.outcome) {
    case ChildResult::Outcome::NotStarted:
        return fail("the program " + program.toStdString() + " could not be started (" +
                    result.errorText.toStdString() + ")");
    case ChildResult::Outcome::Finished: break;
    default: return fail("the program " + program.toStdString() + " failed");
    }
    // A non-zero exit uses the child's trimmed error text as the reason when there is any.
    // Otherwise it uses a generic sentence.
    if (result.exitCode != 0)
        return fail(result.errorText.trimmed().isEmpty() ? "the program " + program.toStdString() + " failed"
                                                         : result.errorText.trimmed().toStdString());
    if (!progress.report(9, 10))
        return std::nullopt;
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString().toStdString());
    // book.xlsx is read whole, and its bytes are copied into a std::string for the caller.
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace XlsxExport

} // namespace tabrix
