/*
 * Files a support message as an incident at the support desk. Send checks the settings, builds the
 * subject and the HTML page from the configured formats, splits the dump's file name and passes it
 * all to InformationCenterService, whose answer it returns.
 */
#include "services/support/FeedbackInformationCenterConfig.h"

#include "services/support/HtmlText.h"
#include "services/support/InformationCenterService.h"

#include "platform/engine/SystemInfo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Halvo::Support {

using HtmlText::ReplaceAll;

std::string FeedbackInformationCenterConfig::GetComment(const std::string& fullVersionName,
                                                        const std::string& userId) const {
    // The argument order decides what each placeholder of _commentFormat receives: _info comes
    // first, the user id sixth and last.
    return Runtime::Format(_commentFormat, _info, Engine::SystemInfo::operatingSystem(),
                           Engine::SystemInfo::deviceName(), Engine::SystemInfo::deviceModel(), fullVersionName,
                           userId);
}

std::string FeedbackInformationCenterConfig::BuildSubject(const FeedbackArgs& args) const {
    return Runtime::Format(_subjectFormat, _appName, args.subject());
}

// In the message, "\n\r" is replaced before "\n", so the pair makes one break; the other order
// would leave a stray "\r".
std::string FeedbackInformationCenterConfig::BuildHtml(const FeedbackArgs& args) const {
    // Escaped first, so the player's text shows as typed and only our <p/> are markup.
    const std::string message = ReplaceAll(ReplaceAll(HtmlText::Escape(args.body()), "\n\r", "<p/>"), "\n", "<p/>");
    // The desk shows the comment's line breaks as the visible escapes.
    const std::string comment = ReplaceAll(
        ReplaceAll(HtmlText::Escape(GetComment(args.fullVersionName(), args.userId())), "\n", "\\n"), "\r", "\\r");
    // Send has already refused a missing template, so the empty page arises only for other
    // callers.
    std::string html = _htmlFormat ? _htmlFormat->text() : std::string();
    html = ReplaceAll(html, _htmlTitleVar, HtmlText::Escape(_appName));
    html = ReplaceAll(html, _commentVar, comment);
    // The message goes in last, so placeholder names the player happens to type aren't replaced by
    // the title or comment.
    return ReplaceAll(html, _contentVar, message);
}

Engine::Task<bool> FeedbackInformationCenterConfig::Send(FeedbackArgs args) {
    if (!_htmlFormat || _endpointBase.empty() || _namespaceBase.empty()) {
        Runtime::Log::Error("FeedbackInformationCenterConfig '" + name() +
                            "': set _htmlFormat, _endpointBase and _namespaceBase to file support messages");
        co_return false;
    }
    // Stays in this coroutine's frame until the awaited call has finished.
    const InformationCenterService service({_endpointBase, _namespaceBase});
    co_return co_await service.AddCommentsAsync(
        args.mail(), BuildSubject(args), BuildHtml(args),
        InformationCenterFileInfo::FromFileName(args.attachment().dumpName, args.attachment().dumpFile));
}

} // namespace Halvo::Support
