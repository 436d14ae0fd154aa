/*
 * Turns a mail message into a libcurl SMTP transfer and reports the outcome on the frame thread.
 * Send checks the message, lets Transfer::Setup build the envelope, headers and MIME parts, and
 * queues the transfer on the network worker. Finish runs on the worker and posts the result back,
 * and a refused message takes the same posted route through Fail. Each posted completion holds a
 * weak reference to _alive, so it does nothing once the client is gone.
 */
#include "platform/net/SmtpClient.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Engine::Net {

namespace {

// A CR or LF inside a value would end its line early and turn the rest into a further header or
// command line.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The reason the message cannot be sent, or empty.
std::string Refusal(const MailMessage& message) {
    if (message.from.empty())
        return "the sender address is empty";
    if (message.to.empty())
        return "there is no recipient";
    struct Field {
        const char* name;
        const std::string* value;
    };
    // The fields point into the message, so nothing is copied; this list covers the values that
    // end up in headers or in the envelope.
    std::vector<Field> fields{
        {"sender address", &message.from}, {"reply-to address", &message.replyTo}, {"subject", &message.subject}};
    for (const auto& to : message.to)
        fields.push_back({"recipient address", &to});
    if (message.attachment)
        fields.push_back({"attachment name", &message.attachment->name});
    for (const auto& field : fields)
        if (HasLineBreak(*field.value))
            return std::string("the ") + field.name + " holds a line break";
    for (const auto& to : message.to)
        if (to.empty())
            return "a recipient address is empty";
    if (message.attachment && message.attachment->name.empty())
        return "the attachment has no name";
    return {};
}

// Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7E). Tabs and
// other control characters fail too, and empty text passes.
bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Header lines, folding included, stay within this many characters (RFC 2047 asks it of lines with encoded words).
constexpr std::size_t MaxHeaderLine = 76;

// The header's value after `used` characters of its line ("Subject: "): as it is when it is printable ASCII and
// fits, else RFC 2047 "B" encoded words folded onto new lines, each line within MaxHeaderLine and each word split
// between code points.
std::string EncodeHeaderText(std::string_view text, std::size_t used) {
    if (IsPlainAscii(text) && used + text.size() <= MaxHeaderLine)
        return std::string(text);
    constexpr std::string_view Open = "=?UTF-8?B?";
    constexpr std::string_view Close = "?=";
    std::string encoded;
    std::size_t start = 0;
    while (start < text.size()) {
        // Base64 writes four characters for every three bytes.
        const std::size_t maxBytes = (MaxHeaderLine - used - Open.size() - Close.size()) / 4 * 3;
        std::size_t end = std::min(start + maxBytes, text.size());
        // Bytes of the form 10xxxxxx continue a code point, so the cut moves back to the start of
        // one. With 30 two-byte characters the first cut at 39 moves to 38. Stopping at start + 1
        // keeps the loop advancing even on malformed text made of continuation bytes alone.
        while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        if (!encoded.empty())
            encoded += "\r\n ";
        encoded += std::string(Open) + Runtime::Base64::Encode(text.substr(start, end - start)) + std::string(Close);
        start = end;
        used = 1; // the folding space
    }
    return encoded;
}

// Mail lines end in CRLF whatever the typed text used.
std::string WithCrLf(std::string_view text) {
    std::string out;
    // The spare room is a guess of one extra byte per 32; text with more line breaks just makes
    // the string grow.
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR takes a directly following LF with it, so "a\r\nb" gets one line end, not two. A
        // lone CR or a lone LF becomes CRLF as well.
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string DateHeader() {
    // The names come from fixed tables because mail dates use English ones whatever the process
    // locale is.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The _r form fills the caller's struct instead of a shared static one. The time is UTC, which
    // is why the offset below is the constant +0000.
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (const auto& item : items) {
        // The separator depends on what is already written, so leading empty items would get none;
        // Refusal has ruled out empty recipients before this is used.
        if (!out.empty())
            out += separator;
        out += item;
    }
    return out;
}

} // namespace

// Filled on the frame thread before Start and then left to the worker. curl keeps only pointers to
// the lists, the MIME tree and the error buffer, so they are members and live as long as the
// transfer.
struct SmtpClient::Transfer final : NetworkTransfer, std::enable_shared_from_this<Transfer> {
    std::string server;
    Callback callback;
    std::weak_ptr<bool> client;
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() override {
        // The free functions accept null, so a transfer whose Setup never ran can be destroyed
        // too.
        curl_mime_free(mime);
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
    }

    void Setup(const SmtpSettings& settings, const MailMessage& message);
    void Finish(CURLcode code) override;
};

void SmtpClient::Transfer::Setup(const SmtpSettings& settings, const MailMessage& message) {
    CURL* easy = Easy();
    const std::string scheme = settings.security == SmtpSecurity::ImplicitTls ? "smtps://" : "smtp://";
    // Kept without the scheme because Finish uses it in the log, for example
    // "mail.example.org:587".
    server = settings.host + ":" + std::to_string(settings.port);
    // curl copies string options, so the temporary may end with this statement.
    curl_easy_setopt(easy, CURLOPT_URL, (scheme + server).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(easy, CURLOPT_USE_SSL,
                     settings.security == SmtpSecurity::None ? static_cast<long>(CURLUSESSL_NONE)
                                                             : static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    if (!settings.username.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, settings.username.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, settings.password.c_str());
    }
    // A negative setting becomes 0, which curl takes as no time-out. The cast is needed because
    // the option is read as a long from variadic arguments.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, settings.timeoutSeconds)));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);

    // This is the envelope address the server is told; the From and To headers below are separate
    // text shown to the reader.
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, ("<" + message.from + ">").c_str());
    for (const auto& to : message.to)
        recipients = curl_slist_append(recipients, ("<" + to + ">").c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);

    headers = curl_slist_append(headers, DateHeader().c_str());
    headers = curl_slist_append(headers, ("From: " + message.from).c_str());
    headers = curl_slist_append(headers, ("To: " + Join(message.to, ", ")).c_str());
    if (!message.replyTo.empty())
        headers = curl_slist_append(headers, ("Reply-To: " + message.replyTo).c_str());
    if (!message.subject.empty()) {
        const std::string name = "Subject: ";
        headers = curl_slist_append(headers, (name + EncodeHeaderText(message.subject, name.size())).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    mime = curl_mime_init(easy);
    curl_mimepart* text = curl_mime_addpart(mime);
    const std::string body = WithCrLf(message.body);
    // curl copies the data, so the local body and the caller's message need not outlive Setup. The
    // explicit size keeps any NUL bytes.
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    if (message.attachment) {
        curl_mimepart* file = curl_mime_addpart(mime);
        const auto& bytes = message.attachment->data;
        curl_mime_data(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
        curl_mime_type(file, "application/octet-stream");
        curl_mime_filename(file, message.attachment->name.c_str());
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
}

void SmtpClient::Transfer::Finish(CURLcode code) {
    std::string error;
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        error = "mail sending aborted";
    } else if (code != CURLE_OK) {
        // curl fills the buffer only when it has details; otherwise the generic text for the code
        // is used.
        error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    }
    // The transport's texts name the server and the command, never the credentials.
    if (code != CURLE_OK)
        Runtime::Log::Error("SmtpClient: sending mail via " + server + " failed: " + error);
    // The worker never calls the callback itself. Moving it out is fine because Finish runs once
    // per transfer. After a worker Shutdown the client may still exist, and then its callback gets
    // the abort error.
    Engine::MainThreadContext::Main().Post([client = client, callback = std::move(callback), error, code] {
        if (!client.expired() && callback)
            callback(code == CURLE_OK, error);
    });
}

SmtpClient::SmtpClient(SmtpSettings settings)
    : _settings(std::move(settings)) {
    // The check reads _settings because the parameter has already been moved from.
    if (_settings.host.empty() || HasLineBreak(_settings.host) || _settings.port <= 0 || _settings.port > 65535)
        throw std::invalid_argument("SmtpClient: give a host name and a port between 1 and 65535");
}

SmtpClient::~SmtpClient() {
    // Sends that have ended no longer lock. The others are only flagged, so the destructor does
    // not wait for the worker.
    for (auto& weak : _sends)
        if (auto send = weak.lock())
            send->RequestAbort();
}

void SmtpClient::Send(const MailMessage& message, Callback callback) {
    if (const auto refusal = Refusal(message); !refusal.empty()) {
        const auto error = "mail refused: " + refusal;
        Runtime::Log::Error("SmtpClient: " + error);
        // Posting instead of calling keeps the callback from running inside Send, so a caller sees
        // the same order for refused and attempted mails.
        Fail(error, std::move(callback));
        return;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->callback = std::move(callback);
    transfer->client = _alive;
    transfer->Setup(_settings, message);
    // Dropping ended sends here keeps the list from growing over the client's lifetime.
    std::erase_if(_sends, [](const auto& weak) { return weak.expired(); });
    // The list stores a weak reference and must take it before the pointer is moved into Start;
    // from then on the worker keeps the transfer alive.
    _sends.push_back(transfer);
    NetworkWorker::Instance().Start(std::move(transfer));
}

void SmtpClient::Fail(const std::string& error, Callback callback) {
    Engine::MainThreadContext::Main().Post(
        [client = std::weak_ptr<bool>(_alive), callback = std::move(callback), error] {
            if (!client.expired() && callback)
                callback(false, error);
        });
}

} // namespace Engine::Net
