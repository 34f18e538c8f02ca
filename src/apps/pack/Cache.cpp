/*
 * Keeps results in files named by a fingerprint of their key. Writer and Reader share the Transfer
 * functions, so one list of fields sets the order for both directions. An entry made by Store
 * begins with its inputs and their digests, which Find compares with the present sources before it
 * decodes the products. Every lookup or store passes through Use, whose record of names decides
 * what DropUnused deletes.
 */
#include "apps/pack/Cache.h"

#include <cstring>

#include "apps/pack/source/Sources.h"
#include "engine/io/Files.h"

namespace pack {
namespace {

using namespace engine;

/// Raise it when the layout below changes.
constexpr const char* kFormat = "2";

// One description of each product serves both directions.
void Transfer(auto& io, AssetSource& asset) { io(asset.path, asset.className, asset.fields, asset.data); }
void Transfer(auto& io, Addition& addition) { io(addition.path, addition.lists); }
void Transfer(auto& io, TreeSource& tree) { io(tree.path, tree.definition, tree.kind, tree.rootClass, tree.variables); }
void Transfer(auto& io, RecordSource& record) { io(record.path, record.recordName, record.fields); }
void Transfer(auto& io, Symbol& symbol) { io(symbol.kind, symbol.name, symbol.place); }
void Transfer(auto& io, Alias& alias) { io(alias.path, alias.target, alias.place); }
void Transfer(auto& io, PlainFile& file) { io(file.path, file.bytes); }
void Transfer(auto& io, std::pair<std::string, std::string>& input) { io(input.first, input.second); }
void Transfer(auto& io, Yaml& yaml) { yaml.Transfer(io); }
void Transfer(auto& io, Products& all) {
    io(all.assets, all.additions, all.trees, all.records, all.aliases, all.files, all.offered, all.needed);
}

template <class T>
concept Scalar = std::is_scalar_v<T>;

class Writer {
public:
    // The comma fold runs from left to right, so the arguments' order is the order in the file.
    void operator()(auto&&... values) { (Put(values), ...); }

    std::string bytes;

private:
    // Raw memory, so an entry can be read only by a program with the same type sizes and byte
    // order.
    void Put(Scalar auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    // The length goes first, so the text may hold any byte, zero included.
    void Put(std::string& text) {
        (*this)(text.size());
        bytes += text;
    }
    // Names the file only when it differs from that of the place before: three places in a row in
    // one file write its name once.
    void Put(Place& place) {
        bool sameFile = place.File() == file_;
        (*this)(sameFile, place.Line());
        file_ = place.File();
        if (!sameFile) (*this)(std::string(file_));
    }
    template <class T>
    void Put(std::vector<T>& items) {
        (*this)(items.size());
        for (T& item : items) Put(item);
    }
    void Put(auto& record) { Transfer(*this, record); }

    std::string_view file_;
};

class Reader {
public:
    // Only views the bytes, which must outlive the reader.
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (Get(values), ...); }

private:
    std::string_view Take(size_t count) {
        // Tested before anything is taken, so a shortened file ends in an exception that Find
        // turns into a miss.
        if (count > rest_.size()) throw std::out_of_range("the cache entry is cut short");
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }
    template <class T>
    T Next() {
        T value;
        Get(value);
        return value;
    }

    void Get(Scalar auto& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }
    void Get(std::string& text) { text = Take(Next<size_t>()); }
    void Get(Place& place) {
        // Same order as in Writer: flag, line, then perhaps the name. The flag is read as a char
        // because a damaged byte may be no valid bool.
        bool sameFile = Next<char>();
        int line = Next<int>();
        if (!sameFile) file_ = Place(Next<std::string>());
        place = file_.AtLine(line);
    }
    template <class T>
    void Get(std::vector<T>& items) {
        // Grows item by item, so a damaged, huge count runs into Take's check instead of asking
        // for the memory at once.
        for (size_t count = Next<size_t>(); count > 0; --count) Get(items.emplace_back());
    }
    void Get(auto& record) { Transfer(*this, record); }

    std::string_view rest_;
    Place file_;
};

using InputList = std::vector<std::pair<std::string, std::string>>;

}  // namespace

std::string Cache::Use(const std::string& key) {
    // The format is part of the name, so raising it makes older entries unreachable, and
    // DropUnused then removes them.
    std::string name = Fingerprint(kFormat + key);
    std::scoped_lock lock(mutex_);
    used_.insert(name);
    return folder_ + "/" + name;
}

std::optional<Products> Cache::Find(const std::string& key, const Sources& sources) {
    std::string file = Use(key);
    if (!Files::Exists(file)) return std::nullopt;
    std::string bytes = Files::Read(file);
    try {
        Reader read(bytes);
        InputList inputs;
        read(inputs);
        for (const auto& [name, digest] : inputs) {
            if (sources.Digest(name) != digest) return std::nullopt;
        }
        Products products;
        read(products);
        return products;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void Cache::Store(const std::string& key, const Job::Inputs& inputs, Products& products) {
    Writer write;
    // The map is copied to a vector of pairs because its keys are const, while Transfer takes
    // plain references to serve reading too.
    write(InputList(inputs.begin(), inputs.end()), products);
    Files::Write(Use(key), write.bytes);
}

// Checks no inputs, so the key must contain everything that the result depends on. `make` runs
// without the lock, and two threads with the same new key may both call it.
std::string Cache::Remember(const std::string& key, const std::function<std::string()>& make) {
    std::string file = Use(key);
    if (Files::Exists(file)) return Files::Read(file);
    std::string bytes = make();
    Files::Write(file, bytes);
    return bytes;
}

void Cache::DropUnused() {
    for (const std::string& name : Files::NamesIn(folder_)) {
        if (!used_.contains(name)) Files::Remove(folder_ + "/" + name);
    }
}

}  // namespace pack
