#pragma once

#include "engine/base/Classes.h"
#include "engine/base/Fields.h"

namespace engine::detail {

template <class Record>
class RecordHolder : public Object {
public:
    void Describe(Fields& fields) override { record_.Describe(fields); }

private:
    Record record_{};
};

}  // namespace engine::detail

/// Lets content be checked against a plain struct by its name, as REGISTER_CLASS does for a class.
#define REGISTER_RECORD(Record) REGISTER_CLASS_AS(::engine::detail::RecordHolder<Record>, #Record)
