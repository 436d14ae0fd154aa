#pragma once

#include <functional>
#include <memory>

namespace Metagame::Laboratory {
class ResearchRequirementInfo;
}

namespace UI::Metagame::Windows::MainWindow {

// The dialog that offers to finish the running research. Implemented by the laboratory windows'
// ResearchRequirementsDialog; its button runs the finish action.
class IResearchRequirementsDialog {
public:
    virtual ~IResearchRequirementsDialog() = default;
    virtual void Open(std::shared_ptr<::Metagame::Laboratory::ResearchRequirementInfo> info,
                      std::function<void()> finishAction) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
