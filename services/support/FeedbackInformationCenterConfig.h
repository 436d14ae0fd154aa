#pragma once

#include "services/support/FeedbackConfigBase.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Support {

// Files support messages at the support desk as a comment with the dump attached, the message rendered into an
// HTML template with a technical comment (device, version, ids).
class FeedbackInformationCenterConfig : public FeedbackConfigBase {
public:
    HALVO_FIELDS(FeedbackInformationCenterConfig, HALVO_FIELD(_appName, "_appName"),
                 HALVO_FIELD(_subjectFormat, "_subjectFormat"), HALVO_FIELD(_htmlTitleVar, "_htmlTitleVar"),
                 HALVO_FIELD(_contentVar, "_contentVar"), HALVO_FIELD(_commentVar, "_commentVar"),
                 HALVO_FIELD(_htmlFormat, "_htmlFormat"), HALVO_FIELD(_info, "_info"),
                 HALVO_FIELD(_commentFormat, "_commentFormat"), HALVO_FIELD(_endpointBase, "_endpointBase"),
                 HALVO_FIELD(_namespaceBase, "_namespaceBase"))

    FeedbackInformationCenterConfig() = default;

    // True when the desk accepted the comment. A missing template or endpoint is logged and gives false; an
    // error while sending faults the task.
    Engine::Task<bool> Send(FeedbackArgs args) override;

    // The HTML comment of a message: the template with the title, the escaped technical comment and the
    // escaped message (its line breaks as "<p/>") put in.
    std::string BuildHtml(const FeedbackArgs& args) const;
    std::string BuildSubject(const FeedbackArgs& args) const;

    // For set-up in code (tests, tools); content sets the same through the fields.
    void SetAppName(std::string appName) { _appName = std::move(appName); }
    void SetHtmlFormat(Engine::TextAsset* htmlFormat) { _htmlFormat = htmlFormat; }
    void SetHosts(std::string endpointBase, std::string namespaceBase) {
        _endpointBase = std::move(endpointBase);
        _namespaceBase = std::move(namespaceBase);
    }

private:
    std::string GetComment(const std::string& fullVersionName, const std::string& userId) const;

    std::string _appName;
    std::string _subjectFormat = "[{0}] {1}";
    std::string _htmlTitleVar = "$title";
    std::string _contentVar = "$container";
    std::string _commentVar = "$comment";
    Engine::ObjectRef<Engine::TextAsset> _htmlFormat;
    std::string _info = "CompRazd_SD114_SD0001472_";
    std::string _commentFormat = "info: {0}\n\ros: {1}\n\rdevice: {2}, {3}\n\rv: {4}\n\rid: {5}\n\r";
    std::string _endpointBase;
    std::string _namespaceBase;
};

} // namespace Halvo::Support
