// Report data lines kept in memory, with a write that fails after a given count.
#pragma once

#include <string>
#include <string_view>

#include "model/reports/report_data.h"

namespace tamarel::testing {

class ReportBuffer : public ReportDataOut {
  public:
    bool Write(std::string_view bytes) override {
        if (writesLeft == 0) return false;
        --writesLeft;
        text.append(bytes);
        return true;
    }
    std::string text;
    int writesLeft = 1000;  // writes that still succeed
};

}  // namespace tamarel::testing
