#pragma once

#include <memory>
#include <string>
#include <vector>

struct zip;

namespace engine {

/// An open zip archive. A missing or damaged one throws an Error that names the file.
class ZipReader {
public:
    explicit ZipReader(const std::string& file);

    /// The entries, in the order in which they were added.
    const std::vector<std::string>& Names() const { return names_; }
    bool Contains(const std::string& name) const;
    /// Unpacks an entry and verifies its checksum.
    std::string Read(const std::string& name) const;

private:
    /// The archive as this process reads it. A forked process shares the parent's file position, so that reads of
    /// the two would garble each other's: it opens the archive afresh for itself.
    zip* Archive() const;

    std::string file_;
    mutable std::unique_ptr<zip, void (*)(zip*)> archive_;
    mutable int openedBy_ = 0;
    std::vector<std::string> names_;
};

/// Builds a zip archive whose bytes depend on nothing but its entries and their order.
class ZipWriter {
public:
    enum class Compression { Deflate, None };

    void Add(std::string name, std::string bytes, Compression compression = Compression::Deflate);
    /// Replaces the file in one step.
    void Save(const std::string& file) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        Compression compression;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
