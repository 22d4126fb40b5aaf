/*
 * Keeps named passwords in the desktop keyring through QtKeychain, falling back to an in-memory
 * session store when no keyring is usable. Persistent probes once with a read job and caches the
 * outcome in FAvailable; Read and Write choose the keyring or the session store from that cached
 * outcome. Each job runs synchronously inside a local event loop. The free functions hold a
 * process-wide flag saying whether the keyring is wanted.
 */
#include "settings/keychain_password_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include "core/errors.h"

namespace quintela::gui {

namespace {

const QString Service = QStringLiteral("Quintela_5r50");
bool KeychainWanted = false;

// Runs a keyring job to its end (the jobs report through signals).
void RunJob(QKeychain::Job& job) {
    // The job lives on the caller's stack, so auto-delete is turned off and the job does not
    // delete itself after it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    // The loop blocks until the job emits finished.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

bool NoKeyring(QKeychain::Error error) {
    // Only these errors count as no keyring; any other outcome of the probe, such as
    // EntryNotFound, counts as a working keyring.
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDenied || error == QKeychain::OtherError;
}

}  // namespace

bool TKeychainPasswordStore::Persistent() const {
    // The probe runs only while FAvailable is -1; after that the cached 0 or 1 answers every call.
    if (FAvailable < 0) {
        QKeychain::ReadPasswordJob job(Service);
        job.setKey(QStringLiteral("probe"));
        RunJob(job);
        FAvailable = NoKeyring(job.error()) ? 0 : 1;
    }
    return FAvailable == 1;
}

std::optional<std::string> TKeychainPasswordStore::Read(const std::string& name) const {
    if (!Persistent()) return FSession.Read(name);
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(QString::fromStdString(name));
    RunJob(job);
    // A missing entry means there is no password and is not treated as an error.
    if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
    if (job.error() != QKeychain::NoError) throw EQuintelaError(job.errorString().toStdString());
    return job.textData().toStdString();
}

void TKeychainPasswordStore::Write(const std::string& name, const std::string& value) {
    if (!Persistent()) return FSession.Write(name, value);
    // An empty value deletes the entry, and deleting an entry that does not exist is not an error.
    if (value.empty()) {
        QKeychain::DeletePasswordJob job(Service);
        job.setKey(QString::fromStdString(name));
        RunJob(job);
        if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
            throw EQuintelaError(job.errorString().toStdString());
        return;
    }
    QKeychain::WritePasswordJob job(Service);
    job.setKey(QString::fromStdString(name));
    job.setTextData(QString::fromStdString(value));
    RunJob(job);
    if (job.error() != QKeychain::NoError) throw EQuintelaError(job.errorString().toStdString());
}

void UseKeychainForPasswords(bool on) { KeychainWanted = on; }
bool KeychainForPasswords() { return KeychainWanted; }

}  // namespace quintela::gui
