#pragma once

// The NIST Statistical Reference Datasets under tests/data/strd: certified.txt names each set,
// its file, kind, data lines and certified values; the data are read as the texts in the file.

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tabrix::strd {

struct Set {
    std::string name;
    std::string kind; // univariate, anova, correlation
    // One column of texts per field (a univariate set has one).
    std::vector<std::vector<std::string>> columns;
    std::map<std::string, std::string> certified;

    double value(const std::string& key) const { return std::stod(certified.at(key)); }
};

#ifdef TABRIX_SOURCE_DIR
inline const std::string kFolder = std::string(TABRIX_SOURCE_DIR) + "/tests/data/strd/";
#else
inline const std::string kFolder;
#endif

// The sets of the folder (ending in a slash).
inline std::vector<Set> loadSets(const std::string& folder = kFolder)
{
    std::vector<Set> sets;
    std::ifstream manifest(folder + "certified.txt");
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream in(line);
        Set set;
        std::string file;
        int first = 0, last = 0;
        if (!(in >> set.name >> file >> set.kind >> first >> last))
            continue;
        for (std::string pair; in >> pair;) {
            const auto eq = pair.find('=');
            set.certified[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        std::ifstream data(folder + file);
        std::string row;
        for (int number = 1; std::getline(data, row) && number <= last; ++number) {
            if (number < first)
                continue;
            std::istringstream cells(row);
            std::size_t c = 0;
            for (std::string text; cells >> text; ++c) {
                if (set.columns.size() <= c)
                    set.columns.resize(c + 1);
                set.columns[c].push_back(text);
            }
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// The log relative error: the number of significant digits in which value agrees with the
// certified one (the absolute error's digits when the certified value is 0); 16 for equal.
inline double lre(double value, double certified)
{
    const double error =
        certified == 0 ? std::fabs(value) : std::fabs(value - certified) / std::fabs(certified);
    if (!std::isfinite(value))
        return 0;
    return error == 0 ? 16 : std::min(16.0, -std::log10(error));
}

} // namespace tabrix::strd
