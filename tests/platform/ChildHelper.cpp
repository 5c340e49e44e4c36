// A program for the child-process tests: does one thing that a helper may do, well or badly.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "echo") {
        for (int i = 2; i < argc; ++i)
            std::printf("%s\n", argv[i]);
        return 0;
    }
    if (mode == "refuse") {
        std::fputs("the file says no\n", stderr);
        return 1;
    }
    if (mode == "allocate") { // without bound; new throws once the limit is reached
        std::vector<char*> blocks;
        for (;;) {
            char* block = new char[1 << 20];
            std::memset(block, 1, 1 << 20);
            blocks.push_back(block);
        }
    }
    if (mode == "spin") {
        volatile unsigned long n = 0;
        for (;;)
            n = n + 1;
    }
    if (mode == "flood") {
        const std::string line(4096, 'x');
        for (;;)
            std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 2;
}
