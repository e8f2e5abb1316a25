// A content scene's navigation mesh, made ahead by the navigation baker.

#include "engine/navigation/baked_nav_mesh.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace velmora::baked_nav_mesh {
namespace {

// Stores a packed navigation tile on disk and gives it back only while it still matches the scene.
// source_hash boils the geometry and agent settings down to one number; write puts that number in
// the Header ahead of the tile bytes, and read compares it with the number for the scene as it is
// now. A second hash, over the tile bytes themselves, tells damage apart from staleness. Both
// hashes come from the same Hash class, so changing it invalidates existing files on both counts.
constexpr char magic[4] = {'V', 'N', 'A', 'V'};
// Changes whenever the file's layout or the way the hash is taken changes.
constexpr std::uint32_t format = 1;

// Copied to and from the file as raw memory, so the order and size of the fields are part of the
// file format. The fields take 4 + 4 + 8 + 8 + 8 = 32 bytes, and data_size counts only the bytes
// after them.
struct Header {
    char magic[4];
    std::uint32_t format;
    std::uint64_t source_hash;
    std::uint64_t data_checksum;
    std::uint64_t data_size;
};

// FNV-1a, 64 bits.
class Hash {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* at = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= at[i];
            // The product wraps modulo 2^64, which is well defined for unsigned numbers and is
            // part of the algorithm.
            value_ *= 1099511628211ull;
        }
    }
    void integer(std::int64_t v) { bytes(&v, sizeof v); }
    // Rounds to four decimals before hashing: 1.23456 becomes 12345.6 and is hashed as 12346, so
    // 1.23458 gives the same result.
    void real(float v) { integer(std::llround(static_cast<double>(v) * 10000.0)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

std::uint64_t checksum(const std::vector<unsigned char>& data) {
    Hash hash;
    hash.bytes(data.data(), data.size());
    return hash.value();
}

}  // namespace

std::uint64_t source_hash(const NavGeometry& geometry, const NavMeshSettings& s) {
    Hash hash;
    hash.integer(format);
    for (const float value :
         {s.agent_radius, s.agent_height, s.agent_climb, s.max_slope, s.cell_size, s.cell_height})
        hash.real(value);
    // Each list is preceded by its count, so a value moving from the end of one list to the start
    // of the next still changes the hash.
    hash.integer(geometry.vertex_count());
    for (const float v : geometry.vertices())
        hash.real(v);
    hash.integer(geometry.triangle_count());
    for (const int index : geometry.triangles())
        hash.integer(index);
    for (const bool walkable : geometry.walkable())
        hash.integer(walkable ? 1 : 0);
    return hash.value();
}

std::filesystem::path file_for(const std::filesystem::path& content_dir, const std::string& scene) {
    return content_dir / "navigation" / (scene + ".nav");
}

std::optional<std::vector<unsigned char>> read(const std::filesystem::path& file, std::uint64_t hash,
                                               std::string& why_not) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why_not = "missing";
        return std::nullopt;
    }
    Header header{};
    // A file shorter than the header fails here too, before any field is used.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, magic, sizeof magic) != 0) {
        why_not = "not a navigation mesh file";
        return std::nullopt;
    }
    if (header.format != format) {
        why_not = "of another format (" + std::to_string(header.format) + ")";
        return std::nullopt;
    }
    if (header.source_hash != hash) {
        why_not = "stale: made from other colliders or agents than the scene has now";
        return std::nullopt;
    }
    std::vector<unsigned char> tile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Everything after the header was read, so both a cut-off file and one with extra bytes fail
    // the size test.
    if (tile.size() != header.data_size || checksum(tile) != header.data_checksum) {
        why_not = "damaged";
        return std::nullopt;
    }
    return tile;
}

bool write(const std::filesystem::path& file, std::uint64_t hash, const std::vector<unsigned char>& tile,
           std::string& error) {
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.format = format;
    header.source_hash = hash;
    header.data_checksum = checksum(tile);
    header.data_size = tile.size();
    std::error_code ignored;
    // A failure here needs no report of its own: without the directory the stream below cannot
    // open, and the flush check catches that.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
        // Stream errors stick, so this one test covers the opening and both writes as well as the
        // flush.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) {
        error = "cannot put " + file.string() + " in place: " + renamed.message();
        return false;
    }
    return true;
}

}  // namespace velmora::baked_nav_mesh
