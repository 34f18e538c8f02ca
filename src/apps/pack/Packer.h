#pragma once

#include <string>
#include <vector>

namespace pack {

struct Options {
    std::string source;  ///< The folder content/.
    std::string output;  ///< The folder that the game reads.
    std::string cache;
    /// The cache of another run, whose assets and trees this content may use without holding them.
    std::string library;
};

struct Report {
    /// One "file:line: cause" each. When there are any, the output is left as it was.
    std::vector<std::string> problems;
    /// How many importer runs the cache could not spare.
    int imported = 0;
};

/// Compiles the content: imports what changed, checks everything against the classes and writes what differs.
Report Pack(const Options& options);

}  // namespace pack
