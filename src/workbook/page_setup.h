#pragma once

#include "records/block.h"
#include "xml/simple_values.h"

namespace Orvane::Import {

struct PageSetup {
    /// Each takes what its element says and keeps the rest.
    void ProcessPageMargins(const DOM::Element& element);
    void ProcessPageSetup(const DOM::Element& element);

    /// The paper as it is turned.
    PageSize OrientedSize() const {
        return orientation == PageOrientation::Landscape ? PageSize{paper.height, paper.width} : paper;
    }

    PageSize paper{11906, 16838}; // A4
    PageOrientation orientation = PageOrientation::Portrait;
    Margins margins;
};

} // namespace Orvane::Import
