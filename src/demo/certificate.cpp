/*
 * Makes a P-256 key and a certificate signed with that same key, and writes the certificate out as
 * PEM text. The fields and extensions are filled in before the signing, because the signature
 * covers them.
 */
#include "demo/certificate.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace demo {
namespace {

constexpr long DAY = 24 * 60 * 60;

void Require(bool worked) {
    if (!worked) throw std::runtime_error("the demo host's certificate could not be made");
}

// `X509_add_ext` stores a copy, so the extension made here is still freed on return; -1 appends it
// after the others.
void Extend(X509* certificate, int kind, const char* value) {
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate::Certificate() : key(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate(X509_new(), X509_free) {
    Require(key && certificate);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Starting a day in the past keeps the certificate valid for a client whose clock runs behind.
    X509_gmtime_adj(X509_getm_notBefore(x509), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(x509), 365 * DAY);
    X509_set_pubkey(x509, key.get());

    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Demo host"),
                               -1, -1, 0);
    X509_set_issuer_name(x509, name);
    Extend(x509, NID_basic_constraints, "critical,CA:TRUE");
    // Clients that connect by address compare it with this entry, not with the common name.
    Extend(x509, NID_subject_alt_name, "IP:127.0.0.1");
    Require(X509_sign(x509, key.get(), EVP_sha256()) > 0);
}

std::string Certificate::Pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    Require(memory && PEM_write_bio_X509(memory.get(), certificate.get()));
    char* text = nullptr;
    // The pointer leads into the BIO's own memory, with no closing zero, so the text is copied by
    // its size before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace demo
