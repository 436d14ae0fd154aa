#pragma once

#include "services/support/AddCommentsRequest.h"

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Support {

// One "addComments" call to the support desk: SOAP 1.1 over an HTTP POST.
class AddCommentsRequestRunner {
public:
    // The endpoint URL, the service namespace URI and the request's time-out in seconds (see
    // InformationCenterService::Settings).
    AddCommentsRequestRunner(std::string endpoint, std::string serviceNamespace, int timeoutSeconds);

    // True when the desk answered 2xx with a reply that accepts the comment (IsAccepted); a desk that doesn't
    // answer within the time-out is a failure. Only that the request was sent and how it ended is logged, never
    // the request or reply text (the player's e-mail, message and dump). An error before a reply exists (a bad
    // endpoint) faults the task.
    Engine::Task<bool> Run(std::string mail, std::string subject, std::string htmlBody,
                           InformationCenterFileInfo info) const;

    // The envelope as UTF-8 XML: declaration, two-space indents, "soap", "xsi" and "xsd" declared on the root,
    // "addComments" and everything under it in the service namespace, "Size" typed xsd:int.
    static std::string SerializeToXml(const Envelope& envelope, std::string_view serviceNamespace);
    // The "SOAPAction" header value, quotes included.
    static std::string SoapAction(std::string_view serviceNamespace);
    // The request text with a new file id.
    std::string BuildBody(const std::string& mail, const std::string& subject, const std::string& htmlBody,
                          const InformationCenterFileInfo& info) const;
    // Whether a 2xx reply's text accepts the comment: a SOAP envelope without a fault whose body holds the
    // "addCommentsResponse" with a result of exactly "true" (white space around it aside). Any other text, one
    // that merely mentions "true" among them, is no acceptance.
    static bool IsAccepted(std::string_view reply);

private:
    std::string _endpoint;
    std::string _serviceNamespace;
    int _timeoutSeconds;
};

} // namespace Halvo::Support
