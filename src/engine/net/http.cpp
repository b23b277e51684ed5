/*
 * Hands out requests whose `Transfer` is shared between the caller's `WebRequest`, the open list
 * and the transfer loop. `Fetch` starts one, and `Deliver` later moves its outcome into
 * `delivered`, the only place the reading methods look. That is why a request changes state in
 * `Deliver` or by its holder's abort, and not whenever the network is ready.
 */
#include "engine/net/http.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "engine/core/guard.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/net/transfer.h"
#include "engine/net/transfer_loop.h"
#include "engine/net/url.h"

namespace engine {
namespace {

const Transfer::Outcome& OutcomeOf(const std::shared_ptr<Transfer>& transfer) {
    static const Transfer::Outcome ABORTED{.error = "Request aborted"};
    // An aborted request has let go of its transfer, so it reads this shared outcome.
    if (!transfer) return ABORTED;
    if (!transfer->delivered) throw std::logic_error("a request was read before it was done");
    return *transfer->delivered;
}

void Refuse(Transfer& transfer, std::string why) {
    transfer.Cancel();
    transfer.delivered = Transfer::Outcome{.error = std::move(why)};
}

}  // namespace

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // The transfer held so far is cancelled first, or it would run on with nobody to read it.
    Abort();
    transfer = std::move(other.transfer);
    return *this;
}

bool WebRequest::Delivered() const {
    return transfer->delivered.has_value();
}

float WebRequest::Progress() const {
    return Done() ? 1 : transfer->Progress();
}

void WebRequest::Abort() {
    if (transfer) std::exchange(transfer, nullptr)->Cancel();
}

const std::string& WebRequest::Error() const {
    return OutcomeOf(transfer).error;
}

int WebRequest::Status() const {
    return OutcomeOf(transfer).status;
}

std::optional<std::string> WebRequest::Header(std::string name) const {
    const auto& headers = OutcomeOf(transfer).headers;
    const auto header = headers.find(Transfer::HeaderKey(std::move(name)));
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

std::string WebRequest::MediaType() const {
    const std::string type = Header("Content-Type").value_or("");
    // "Text/HTML; charset=UTF-8" gives "text/html"; without a semicolon the whole value is taken.
    return AsciiLower(Trim(std::string_view{type}.substr(0, type.find(';'))));
}

const std::string& WebRequest::Body() const {
    return OutcomeOf(transfer).body;
}

std::string WebRequest::Text() const {
    return DecodeText(Body(), Header("Content-Type").value_or(""));
}

std::size_t WebRequest::BodySize() const {
    return OutcomeOf(transfer).size;
}

std::string WebRequest::TakeBody() {
    // `Failed` comes first: it throws for a request not yet done and covers an aborted one, which
    // has no transfer. `BodySize` still tells the old size afterwards.
    return Failed() ? "" : std::move(transfer->delivered->body);
}

Result<> WebRequest::KeepFile() {
    if (Failed()) return Failure{Error()};
    // The file is taken out, so a second call throws.
    const auto file = std::move(transfer->delivered->file);
    if (!file) throw std::logic_error("this request has no file to keep");
    return file->Commit();
}

Http::Http() = default;

// Defined here, where `TransferLoop` is a complete type, as its `unique_ptr` needs.
Http::~Http() = default;

WebRequest Http::Fetch(std::string url, FetchOptions options) {
    const Network& network = Network::Get();
    auto transfer =
        std::make_shared<Transfer>(url, std::move(options), network.trustedCertificates, network.userAgent);
    if (!network.Online()) {
        transfer->Fail(Network::OFFLINE);
    } else if (!IsWebAddress(url)) {
        transfer->Fail("Not a web address: " + url);
    } else {
        // Its thread, and the web client's library, come with the first request.
        if (!loop) loop = std::make_unique<TransferLoop>();
        loop->Add(transfer);
    }
    // Requests refused above are listed too, so their error also arrives with the next `Deliver`.
    open.push_back(transfer);
    return WebRequest(std::move(transfer));
}

void Http::Send(std::string url, std::function<void(const WebRequest&)> done) {
    // Held here because dropping the request would abort it.
    unattended.push_back({Fetch(std::move(url)), std::move(done)});
}

void Http::Deliver() {
    std::erase_if(open, [](const std::shared_ptr<Transfer>& transfer) {
        if (transfer->Cancelled()) return true;
        // Taken before the look at the network, so an answer that arrived in full survives a lost
        // connection.
        transfer->delivered = transfer->TakeOutcome();
        if (!transfer->delivered && !Network::Get().Online()) Refuse(*transfer, Network::OFFLINE);
        return transfer->delivered.has_value();
    });

    // A callback may send the next request.
    for (Unattended& each : std::exchange(unattended, {})) {
        if (!each.request.Done()) {
            unattended.push_back(std::move(each));
        } else if (each.done) {
            // The request goes with the old list after the loop, so a callback must copy what it
            // wants to keep.
            Guarded([&] { each.done(each.request); });
        }
    }
}

bool Http::Busy() const {
    // A transfer that has ended but is not yet delivered still counts as open.
    return !std::ranges::all_of(open, &Transfer::Cancelled);
}

}  // namespace engine
