#pragma once

#include <string>

#include "apps/pack/Importer.h"

namespace pack {

/// Changes whenever this program is linked.
std::string ProgramStamp();

/// Changes whenever the importer might give another result for the same input: when its source file changes, or any
/// header or source that it draws on. Without the sources at hand it is the program's stamp.
std::string CodeStamp(const Importers::Entry& entry);

}  // namespace pack
