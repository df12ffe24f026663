// TipFactory: builds tips and turns them back into their stored records.
#pragma once

#include <memory>

#include "core/serialized_tip_model.h"
#include "core/tip_model.h"

namespace TipFactory {

inline std::unique_ptr<TipModel> CreateTipModel(int id, int value,
                                                VarnFramework::Utils::Math::Point2D position) {
    // TipModel is an aggregate filled by declaration order: id, position, value. The parameters
    // arrive as id, value, position, so the swap here is needed.
    return std::make_unique<TipModel>(TipModel{id, position, value});
}
// Inverse of SerializeTipModel; id and value pass through unchecked in both directions.
inline std::unique_ptr<TipModel> CreateTipModel(const SerializedTipModel& record) {
    return CreateTipModel(record.id, record.value, record.position);
}
inline SerializedTipModel SerializeTipModel(const TipModel& tipModel) {
    return {tipModel.id, tipModel.position, tipModel.value};
}

}  // namespace TipFactory
