#pragma once

#include "services/support/AddCommentsRequest.h"

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Support {

// One "addComments" call to the support desk: SOAP 1.1 over an HTTP POST.
class AddCommentsRequestRunner {
public:
    // The endpoint URL and the service namespace URI (see InformationCenterService::Settings).
    AddCommentsRequestRunner(std::string endpoint, std::string serviceNamespace);

    // True when the desk answered 2xx with a reply that contains "true" and is no SOAP fault. Only that the
    // request was sent and how it ended is logged, never the request or reply text (the player's e-mail,
    // message and dump). An error before a reply exists (a bad endpoint) faults the task.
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
    // Whether a 2xx reply's text accepts the comment.
    static bool IsAccepted(std::string_view reply);

private:
    std::string _endpoint;
    std::string _serviceNamespace;
};

} // namespace Halvo::Support
