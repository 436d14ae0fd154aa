#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Support {

// Names of the support desk's web service. Its host names are settings (InformationCenterService::Settings).
struct ServiceConstants {
    static constexpr std::string_view NamespacePath = "/Sivrona/InformationCenter/SupportServiceData/1.0.0.1";
    static constexpr std::string_view EndpointPath =
        "/usp_global/ws_mob/InformationCenterIntegration_1_0_0_1.quarnelws";
    static constexpr std::string_view AddCommentsAction = "InformationCenterIntegration_1_0_0_1:addComments";
};

// The prefixes the envelope declares on its root.
struct XmlConstants {
    static constexpr std::string_view SoapPrefix = "soap";
    static constexpr std::string_view SchemaInstancePrefix = "xsi";
    static constexpr std::string_view SchemaPrefix = "xsd";
};

// The attachment as the desk stores it.
struct InformationCenterFileInfo {
    std::string name; // without extension
    std::string ext;  // with its dot; empty when the name has none
    Runtime::Bytes bytes;

    // "2024.02.01.09-05-03.dump" gives "2024.02.01.09-05-03" and ".dump".
    static InformationCenterFileInfo FromFileName(std::string_view fileName, Runtime::Bytes bytes);
};

// The SOAP "addComments" request, member order as written.
struct File {
    std::string Name;
    std::string Id;
    Runtime::Bytes Data;
    std::string Extension;
    std::int32_t Size = 0;
};

struct AddCommentsRequest {
    std::string UserID;
    std::string IncidentID;
    std::string Name;
    std::string HTMLText;
    bool CreateIncident = false;
    std::vector<File> Files;
    std::int32_t ApplicationCode = 0;
    std::string UserEmail;
};

struct Body {
    AddCommentsRequest addComments;
};

struct Envelope {
    Support::Body body;
};

} // namespace Halvo::Support
