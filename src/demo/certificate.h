#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace demo {

/// A new key and a self-signed certificate for 127.0.0.1. The key never leaves memory.
class Certificate {
public:
    Certificate();

    X509* Public() const { return certificate.get(); }
    EVP_PKEY* Key() const { return key.get(); }
    std::string Pem() const;

private:
    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> certificate;
};

}  // namespace demo
