#pragma once

#include "files/formats/TableFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QXmlStreamReader>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QuaZip;
class QuaZipFile;

namespace tabrix {

// A zipped office document (.xlsx, .ods) in memory, whose parts are read through a bound: a part
// that claims more than the limits allow, or unpacks to more than it claims, is refused before
// its contents are kept.
class ZipPackage {
public:
    ZipPackage(std::string_view bytes, const TableFile::Limits& limits);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Whether the bytes are a zip archive at all; *error says why not.
    bool open(TableFile::Error* error);
    bool contains(const QString& part) const;

    // A device that gives the part's unpacked bytes and fails once they pass its bound; it lives
    // until the next call. Nothing with *error set when the part is missing or too large.
    QIODevice* part(const QString& name, TableFile::Error* error);
    // After the XML of the part last opened was read to its end: false with *error set when the
    // part was cut off at its bound or its XML is broken (what names the document's kind).
    bool partReadWhole(const QXmlStreamReader& xml, const std::string& what, TableFile::Error* error) const;
    // The unpacked size the archive gives for the part last opened.
    quint64 partBytes() const { return partBytes_; }

private:
    class BoundedDevice;

    QByteArray bytes_;
    QBuffer buffer_;
    TableFile::Limits limits_;
    std::unique_ptr<QuaZip> zip_;
    std::unique_ptr<QuaZipFile> file_;
    std::unique_ptr<BoundedDevice> device_;
    QString partName_;
    quint64 partBytes_ = 0;
};

} // namespace tabrix
