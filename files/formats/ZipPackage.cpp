/*
 * Opens a zip archive held in memory through QuaZip and hands out its parts one at a time as
 * sequential read devices. The constructor wraps the caller's bytes with QByteArray::fromRawData,
 * which does not copy them, so they must outlive the package. open must succeed before part is
 * called. part checks the entry's claimed size and pack ratio against the limits, then opens the
 * entry behind a BoundedDevice capped at that claimed size. Once the caller has read the part's
 * XML, partReadWhole reports an overrun or an XML error.
 */
#include "files/formats/ZipPackage.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace tabrix {

// Passes on the part's bytes and stops with a read error once they pass the bound.
class ZipPackage::BoundedDevice : public QIODevice {
public:
    // Opening in the constructor lets the reader call read() at once; an unopened QIODevice
    // refuses reads.
    BoundedDevice(QIODevice* source, qint64 bound) : source_(source), bound_(bound)
    {
        open(QIODevice::ReadOnly);
    }
    bool overran() const { return overran_; }
    // Unpacked zip data can only be read forward, so callers must not seek.
    bool isSequential() const override { return true; }

protected:
    // Bound 100 with reads of 60 and then 50 gives a count of 110, so the second read fails and
    // its bytes are not passed on. A part of exactly 100 bytes passes. After an overrun the flag
    // stays set and every later read fails.
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (overran_)
            return -1;
        const qint64 n = source_->read(data, maxSize);
        if (n < 0)
            return -1;
        count_ += n;
        if (count_ > bound_) {
            overran_ = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* source_;
    qint64 bound_;
    qint64 count_ = 0;
    bool overran_ = false;
};

ZipPackage::ZipPackage(std::string_view bytes, const TableFile::Limits& limits)
    : bytes_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))), limits_(limits)
{
    buffer_.setBuffer(&bytes_);
}

// The device reads from the file, the file from the archive, and the archive from buffer_, so each
// is reset before what it reads from.
ZipPackage::~ZipPackage()
{
    device_.reset();
    file_.reset();
    zip_.reset();
}

bool ZipPackage::open(TableFile::Error* error)
{
    zip_ = std::make_unique<QuaZip>(&buffer_);
    if (!zip_->open(QuaZip::mdUnzip)) {
        if (error)
            *error =
                TableFile::unreadable("a zipped workbook", "it is not a zip archive (error " +
                                                               std::to_string(zip_->getZipError()) + ")");
        return false;
    }
    return true;
}

bool ZipPackage::contains(const QString& part) const
{
    // Moves QuaZip's current entry as a side effect, even though the method is const. It returns
    // false before open has succeeded.
    return zip_ && zip_->setCurrentFile(part, QuaZip::csSensitive);
}

QIODevice* ZipPackage::part(const QString& name, TableFile::Error* error)
{
    // The old device and file read from the current entry, which setCurrentFile is about to move.
    device_.reset();
    file_.reset();
    partName_ = name;
    if (!zip_->setCurrentFile(name, QuaZip::csSensitive)) {
        if (error)
            *error = TableFile::unreadable("a workbook", "it has no part " + name.toStdString());
        return nullptr;
    }
    QuaZipFileInfo64 info;
    if (!zip_->getCurrentFileInfo(&info)) {
        if (error)
            *error = TableFile::unreadable("a workbook", "the directory entry of " + name.toStdString() +
                                                             " cannot be read");
        return nullptr;
    }
    const quint64 claimed = info.uncompressedSize;
    // Guards the division against entries whose compressed size is 0. The division is integral:
    // with a maxPackRatio of 100, a part of 1,000,000 bytes packed into 1,000 has a ratio of 1000
    // and is refused.
    const quint64 packed = std::max<quint64>(info.compressedSize, 1);
    if (claimed > limits_.maxPartBytes || claimed / packed > limits_.maxPackRatio) {
        if (error)
            *error = TableFile::tooLarge("its part " + name.toStdString() + " unpacks to " +
                                         std::to_string(claimed) + " bytes from " + std::to_string(packed));
        return nullptr;
    }
    // Recorded only for a part that passed the limits.
    partBytes_ = claimed;
    file_ = std::make_unique<QuaZipFile>(zip_.get());
    if (!file_->open(QIODevice::ReadOnly)) {
        if (error)
            *error = TableFile::unreadable("a workbook", "its part " + name.toStdString() +
                                                             " cannot be unpacked (error " +
                                                             std::to_string(file_->getZipError()) + ")");
        file_.reset();
        return nullptr;
    }
    // The directory's size is the bound: a part that unpacks to more lies about itself.
    device_ = std::make_unique<BoundedDevice>(file_.get(), static_cast<qint64>(claimed));
    return device_.get();
}

bool ZipPackage::partReadWhole(const QXmlStreamReader& xml, const std::string& what,
                               TableFile::Error* error) const
{
    // Checked before the XML error so that a part cut off at its bound is reported as too large,
    // not as whatever XML error the cut causes.
    if (device_ && device_->overran()) {
        *error =
            TableFile::tooLarge("its part " + partName_.toStdString() + " unpacks to more than it claims");
        return false;
    }
    if (xml.hasError()) {
        *error = TableFile::unreadable(what, partName_.toStdString() + " line " +
                                                 std::to_string(xml.lineNumber()) + ": " +
                                                 xml.errorString().toStdString());
        return false;
    }
    return true;
}

} // namespace tabrix
