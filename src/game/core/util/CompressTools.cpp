/*
 * Packs text by gzip and then Base64, so unpacking has to undo the two in opposite order.
 */
#include "game/core/util/CompressTools.h"

#include "engine/io/Encoding.h"
#include "game/Prelude.h"

namespace game::CompressTools {

std::string CompressString(std::string_view text) { return Base64::Encode(Gzip::Compress(text)); }

std::string DecompressString(std::string_view packed) { return Gzip::Decompress(Base64::Decode(packed)); }

}  // namespace game::CompressTools
