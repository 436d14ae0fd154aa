/*
 * Files one support comment over SOAP and reads the desk's verdict. Run has BuildBody fill an
 * Envelope, which SerializeToXml turns into the posted text. When the request ends, its transport
 * error and HTTP status are checked first, and only then does IsAccepted parse the reply. The
 * XML's element names and order come from the write helpers here, so a member added to the request
 * structs isn't sent until they write it.
 */
#include "services/support/AddCommentsRequestRunner.h"

#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Document.h"
#include "platform/xml/Writer.h"

#include <memory>
#include <utility>

namespace Halvo::Support {

namespace {

std::string Qualified(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + ":" + std::string(name);
}

// Each file becomes its own "Files" element directly under the request: two files give two
// siblings, and no files give no element at all.
void WriteFile(Engine::Xml::ElementWriter parent, const File& file) {
    Engine::Xml::ElementWriter element = parent.Element("Files");
    element.TextElement("Name", file.Name).TextElement("Id", file.Id);
    element.Element("Data").Base64(file.Data);
    element.TextElement("Extension", file.Extension);
    // Comes out as xsi:type="xsd:int". Both prefixes resolve only because SerializeToXml declares
    // them on the root.
    element.Element("Size")
        .Attribute(Qualified(XmlConstants::SchemaInstancePrefix, "type"), Qualified(XmlConstants::SchemaPrefix, "int"))
        .Text(std::to_string(file.Size));
}

void WriteRequest(Engine::Xml::ElementWriter element, const AddCommentsRequest& request) {
    element.TextElement("UserID", request.UserID)
        .TextElement("IncidentID", request.IncidentID)
        .TextElement("Name", request.Name)
        .TextElement("HTMLText", request.HTMLText)
        .TextElement("CreateIncident", request.CreateIncident ? "true" : "false");
    // The files stand between CreateIncident and ApplicationCode, as in the struct.
    for (const File& file : request.Files)
        WriteFile(element, file);
    element.TextElement("ApplicationCode", std::to_string(request.ApplicationCode))
        .TextElement("UserEmail", request.UserEmail);
}

// The first child element of `parent` with that local name; an empty node when none.
pugi::xml_node Child(pugi::xml_node parent, std::string_view localName) {
    // Prefixes are ignored, so "soap:Body" and "S:Body" both match "Body". Searching an empty node
    // finds nothing, which lets calls be nested without a check between them.
    return parent.find_child([localName](pugi::xml_node node) {
        return node.type() == pugi::node_element && Engine::Xml::LocalName(node) == localName;
    });
}

// The child element of `parent` when it has exactly one; an empty node otherwise.
pugi::xml_node OnlyChild(pugi::xml_node parent) {
    pugi::xml_node found;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        // Text and comments between elements don't count, so an indented reply still has one child
        // element.
        if (child.type() != pugi::node_element)
            continue;
        // With a second element there is no telling which one is the result, so neither is used.
        if (found)
            return {};
        found = child;
    }
    return found;
}

} // namespace

AddCommentsRequestRunner::AddCommentsRequestRunner(std::string endpoint, std::string serviceNamespace,
                                                   int timeoutSeconds)
    : _endpoint(std::move(endpoint))
    , _serviceNamespace(std::move(serviceNamespace))
    , _timeoutSeconds(timeoutSeconds) {}

std::string AddCommentsRequestRunner::SerializeToXml(const Envelope& envelope, std::string_view serviceNamespace) {
    Engine::Xml::Writer writer;
    Engine::Xml::ElementWriter root = writer.Root(Qualified(XmlConstants::SoapPrefix, "Envelope"));
    root.DeclareNamespace(XmlConstants::SoapPrefix, Engine::Xml::SoapEnvelopeNamespace)
        .DeclareNamespace(XmlConstants::SchemaInstancePrefix, Engine::Xml::SchemaInstanceNamespace)
        .DeclareNamespace(XmlConstants::SchemaPrefix, Engine::Xml::SchemaNamespace);
    Engine::Xml::ElementWriter addComments =
        root.Element(Qualified(XmlConstants::SoapPrefix, "Body")).Element("addComments");
    // The empty prefix makes this the default namespace from here down, which is why the elements
    // below are written without a prefix while Envelope and Body keep "soap".
    addComments.DeclareNamespace("", serviceNamespace);
    WriteRequest(addComments, envelope.body.addComments);
    return writer.ToString();
}

std::string AddCommentsRequestRunner::SoapAction(std::string_view serviceNamespace) {
    // For the namespace "urn:a" the value is
    // "urn:a#InformationCenterIntegration_1_0_0_1:addComments", with the quotes as part of it.
    return "\"" + std::string(serviceNamespace) + "#" + std::string(ServiceConstants::AddCommentsAction) + "\"";
}

std::string AddCommentsRequestRunner::BuildBody(const std::string& mail, const std::string& subject,
                                                const std::string& htmlBody,
                                                const InformationCenterFileInfo& info) const {
    File file;
    file.Data = info.bytes;
    file.Extension = info.ext;
    // Made anew for each call, so sending the same dump twice gives two file ids.
    file.Id = Runtime::Guid::NewGuid().ToString();
    file.Name = info.name;
    // Counts the raw bytes, not the Base64 text: 3 bytes travel as 4 characters with a Size of 3.
    file.Size = static_cast<std::int32_t>(info.bytes.size());

    Envelope envelope;
    // Refers into the envelope, so filling it fills what is serialized below. UserID and
    // IncidentID keep their empty defaults, as this call opens a new incident.
    AddCommentsRequest& request = envelope.body.addComments;
    request.Name = subject;
    request.HTMLText = htmlBody;
    request.CreateIncident = true;
    request.Files.push_back(std::move(file));
    request.ApplicationCode = 0;
    request.UserEmail = mail;
    return SerializeToXml(envelope, _serviceNamespace);
}

bool AddCommentsRequestRunner::IsAccepted(std::string_view reply) {
    auto parsed = Engine::Xml::Document::Parse(reply);
    // A reply that isn't well-formed XML, such as a plain text page, is a refusal and not an
    // error.
    if (!parsed.Ok())
        return false;
    const Engine::Xml::Document& document = *parsed.value();
    const pugi::xml_node envelope = document.Root();
    if (Engine::Xml::LocalName(envelope) != "Envelope" || document.FindElement("Fault"))
        return false;
    // If Body or the response is absent, the empty node passes through to the check of the result.
    const pugi::xml_node response = Child(Child(envelope, "Body"), "addCommentsResponse");
    // The response carries one plain result, whatever the desk names it.
    const pugi::xml_node result = OnlyChild(response);
    // A result with elements inside it isn't a plain value, whatever its text says.
    if (!result || result.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; }))
        return false;
    std::string text = Engine::Xml::Text(result);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Trims the four XML white space characters at both ends. "\n true \n" is accepted; "True" and
    // "true." are not, since the comparison is exact.
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    return std::string_view(text).substr(first) == "true";
}

Engine::Task<bool> AddCommentsRequestRunner::Run(std::string mail, std::string subject, std::string htmlBody,
                                                 InformationCenterFileInfo info) const {
    // The coroutine's frame owns the request, so it lives through the wait and can still be read
    // afterwards.
    std::unique_ptr<Engine::Net::WebRequest> request =
        Engine::Net::WebRequest::Post(_endpoint, BuildBody(mail, subject, htmlBody, info), "text/xml; charset=utf-8");
    request->SetRequestHeader("SOAPAction", SoapAction(_serviceNamespace));
    request->SetTimeout(_timeoutSeconds);
    // Resumed by the request's end, on the frame thread.
    const Engine::TaskCompletionSource<> done;
    // The callback only signals the end through its own copy of the source; the outcome is read
    // from the request after the wait.
    request->SendWebRequest([done](Engine::Net::WebRequest&) { done.TrySetResult(); });
    Runtime::Log::Info("Support desk: addComments request sent");
    co_await done.Task();

    const long code = request->responseCode();
    // Comes before the status check, because a failed connection has no HTTP answer to judge.
    if (request->isNetworkError()) {
        Runtime::Log::Warning("Support desk: addComments failed: " + request->error());
        co_return false;
    }
    // The range also refuses codes outside 2xx that isHttpError may not flag, such as 302.
    if (request->isHttpError() || code < 200 || code > 299) {
        Runtime::Log::Warning("Support desk: addComments refused with HTTP " + std::to_string(code));
        co_return false;
    }
    // A 2xx status only shows that the desk answered; the reply's text decides whether the comment
    // was taken.
    const bool accepted = IsAccepted(request->text());
    Runtime::Log::Info(accepted ? "Support desk: addComments accepted"
                                : "Support desk: addComments not accepted (HTTP " + std::to_string(code) + ")");
    co_return accepted;
}

} // namespace Halvo::Support
