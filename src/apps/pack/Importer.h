#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "apps/pack/Job.h"
#include "engine/base/Classes.h"

namespace pack {

/// Turns the source files of one folder of content/ into assets.
///
/// Its results are cached until a file that it read changes, or its code does.
class Importer {
public:
    virtual ~Importer() = default;

    /// Throw a ContentError (`yaml.Fail(...)`), or call `job.Report` to carry on.
    virtual void Import(Job& job) const = 0;

    /// Other files are left alone, though a job may read them.
    virtual bool Accepts(const std::string& file) const { return file.ends_with(".yaml"); }
    /// One job for all the files, rather than one each.
    virtual bool TakesWholeFolder() const { return false; }
    /// Whether Import makes Objects or asks what classes there are. It then runs on the main thread, and again whenever
    /// the program has been relinked; other importers run in parallel.
    virtual bool UsesObjects() const { return false; }
};

/// The importers, which add themselves with REGISTER_IMPORTER.
class Importers {
public:
    struct Entry {
        std::string folder;
        std::shared_ptr<const Importer> importer;
        std::string codeFile;
    };

    static bool Register(std::string folder, std::shared_ptr<const Importer> importer,
                         std::source_location code = std::source_location::current());
    /// The importer of the deepest folder that holds the file and accepts it, or null.
    static const Entry* For(const std::string& file);
    static bool HasFolderOf(const std::string& file);
};

}  // namespace pack

/// In a .cpp file: REGISTER_IMPORTER(SoundImporter, "sounds"). Further arguments go to the constructor.
#define REGISTER_IMPORTER(Class, folder, ...) \
    AT_STARTUP(::pack::Importers::Register(folder, std::make_shared<Class>(__VA_ARGS__)))
