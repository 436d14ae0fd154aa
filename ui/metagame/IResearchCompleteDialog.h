#pragma once

#include <memory>

namespace Metagame::Laboratory {
class ResearchCompleteInfo;
}

namespace UI::Metagame::Windows::MainWindow {

// The research-finished dialog. Implemented by the laboratory windows' ResearchCompleteDialog.
class IResearchCompleteDialog {
public:
    virtual ~IResearchCompleteDialog() = default;
    virtual void Open(std::shared_ptr<::Metagame::Laboratory::ResearchCompleteInfo> info) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
