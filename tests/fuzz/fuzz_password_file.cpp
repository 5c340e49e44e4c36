// The password file's item as the login reads it, and the check of a stored hash, on any bytes:
// no crash, and no hash accepted that asks for more than the program allows.
#include "base/ItemReader.h"
#include "base/TextFile.h"
#include "startup/PasswordStore.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    if (size > static_cast<std::size_t>(PasswordStore::kMaxFileBytes))
        return 0;
    const std::string text =
        TextFile::decodeCopy(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const std::string item = ItemReader::borrowing(text).readText();
        if (PasswordStore::isHash(item))
            (void)PasswordStore::hashDamage(item);
    } catch (const ItemError&) {
        // No item at all: the login reports an empty file.
    }
    return 0;
}
