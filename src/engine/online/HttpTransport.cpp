/*
 * Runs requests on libcurl's multi interface, so that many can be under way on the calling thread.
 * Send wraps each request in a Transfer, which sets up its own easy handle and joins the shared
 * multi handle. Poll moves them all forward, notes the results, takes finished transfers off the
 * list and then delivers their replies. The transport relies on regular polls, since it has no
 * thread of its own.
 */
#include "engine/online/HttpTransport.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace Engine {
namespace {

constexpr std::size_t LargestAnswer = 16 << 20;

// Makes a deleter type out of a C clean-up function, so that a unique_ptr needs no stored function
// pointer.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// Empty when the address is malformed or lacks that part.
std::string UrlPart(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    // The text belongs to the caller of curl_url_get, so it is freed once the returned string has
    // copied it.
    return std::unique_ptr<char, FreeWith<curl_free>>(text).get();
}

bool IsLoopback(const std::string& host) {
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace

/// One request on its way.
class HttpTransport::Transfer {
public:
    Transfer(const HttpTransport& transport, const ServiceRequest& request, Reply reply)
        : _multi(transport._multi.get()), _reply(std::move(reply)) {
        Set(CURLOPT_URL, (transport._address + request.Path).c_str());
        // Must come before the body is copied, because curl then copies this many bytes. Otherwise
        // it would measure the body up to its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
        AddHeader("Content-Type: application/json");
        // A header without a value removes curl's own, which could hold back a large body until
        // the server agrees to it.
        AddHeader("Expect:");
        if (!request.Token.empty()) AddHeader("Authorization: Bearer " + request.Token);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &_received);

        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate names the host.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // A proxy from the environment would carry plain text off the machine.
        if (transport._isLoopback) Set(CURLOPT_PROXY, "");

        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(transport._timeout.count()));
        // Giving up on a call must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);

        // A failure here is kept as the result, so the next poll reports it like any other failed
        // call.
        if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) _result = CURLE_FAILED_INIT;
    }

    // The easy handle must leave the multi handle before the members' destructors free it.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    void Note(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == _easy.get()) _result = message.data.result;
    }

    bool IsDone() const { return _result.has_value(); }

    void Deliver() {
        if (_result != CURLE_OK) return _reply({ServiceResponse::NoAnswer, curl_easy_strerror(*_result)});
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _reply({static_cast<int>(status), std::move(_received)});
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& received = *static_cast<std::string*>(destination);
        // The error makes curl end the transfer, so an answer over the limit arrives as NoAnswer,
        // not cut short.
        if (received.size() + count > LargestAnswer) return CURL_WRITEFUNC_ERROR;
        received.append(bytes, count);
        return count;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    // The list is released first because appending returns the head of the same list, which a
    // plain reset would free.
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    CURLM* _multi;
    Reply _reply;
    std::string _received;
    std::optional<CURLcode> _result;
    // Declared before the easy handle and so destroyed after it, because curl uses this list
    // without copying it.
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy{curl_easy_init()};
};

HttpTransport::HttpTransport(const std::string& address, std::chrono::milliseconds timeout)
    : _address(address.substr(0, address.find_last_not_of('/') + 1)),
      _isLoopback(IsLoopback(UrlPart(address, CURLUPART_HOST))),
      _timeout(timeout),
      _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    const std::string scheme = UrlPart(address, CURLUPART_SCHEME);
    // A malformed address gives an empty scheme and is refused here too.
    if (scheme != "https" && !(scheme == "http" && _isLoopback)) {
        throw std::invalid_argument("the service's address must be https://, or http:// to this machine: " + address);
    }
}

// The transfers are declared after the multi handle, so they are destroyed first, while each can
// still leave it.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(ServiceRequest request, Reply reply) {
    // Setting up TLS takes a while, and most games never go online.
    if (!_multi) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }
    // Curl holds a pointer to the transfer's received text, so a transfer must not move when the
    // vector grows.
    _transfers.push_back(std::make_unique<Transfer>(*this, request, std::move(reply)));
}

void HttpTransport::Poll() {
    if (_transfers.empty()) return;

    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        for (const auto& transfer : _transfers) transfer->Note(*message);
    }

    // A reply may send the next request, so the finished transfers leave the list first.
    const auto finished = std::ranges::stable_partition(_transfers, std::not_fn(&Transfer::IsDone));
    // The partition is stable, so replies that finish in the same poll go out in the order of
    // their requests.
    const std::vector<std::unique_ptr<Transfer>> done(std::move_iterator(finished.begin()),
                                                      std::move_iterator(finished.end()));
    _transfers.erase(finished.begin(), finished.end());
    for (const auto& transfer : done) transfer->Deliver();
}

} // namespace Engine
