/*
 * Turns a JSON description of a release into files below a content root: one zip per package and a
 * text file listing them. CdnService accepts the description over HTTP and passes it to
 * publishRelease, which collects each package's entries, has makeZip build the archive in memory,
 * and writes it with writeFile. The md5 and size of each archive go into the list, which is
 * written last. Failures come back as false with a message in error, which the handler returns
 * with status 400.
 */
#include "CdnPublisher.h"

#include <openssl/evp.h>
#include <zip.h>

#include <fstream>
#include <map>

#include "ContentService.h"
#include "HttpEndpoint.h"

namespace kh::devserver {

namespace fs = std::filesystem;
using nlohmann::json;

// Returns the digest as 32 lower-case hex digits, the high half of each byte first: 0xa7 becomes
// "a7".
std::string md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

namespace {

// An error creating the folders is not reported by itself; it shows up when the file cannot be
// opened. An existing file is replaced.
bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

bool makeZip(const std::map<std::string, std::string>& entries, std::string& out, std::string& error) {
    // libzip writes no archive when there are no entries, so the empty one is assembled by hand: a
    // 4-byte signature and 18 zero bytes, 22 in all.
    if (entries.empty()) {
        // An archive without entries is its end-of-directory record alone.
        out = std::string("PK\x05\x06", 4) + std::string(18, '\0');
        return true;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (src == nullptr) {
        error = "cannot create archive buffer";
        return false;
    }
    // Closing or discarding the archive gives up its reference to src. This extra one keeps the
    // buffer alive so that the finished bytes can be read back after zip_close.
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &zerr);
    if (za == nullptr) {
        zip_source_free(src);
        error = "cannot open archive";
        return false;
    }
    for (const auto& [name, content] : entries) {
        // The final 0 means libzip neither copies nor frees the content, so the strings in entries
        // must stay unchanged until zip_close has read them.
        zip_source_t* data = zip_source_buffer(za, content.data(), content.size(), 0);
        if (data == nullptr || zip_file_add(za, name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the data source only when it succeeds; after a failure it
            // still belongs to this function.
            if (data != nullptr) zip_source_free(data);
            error = "cannot add entry " + name;
            zip_discard(za);
            zip_source_free(src);
            return false;
        }
    }
    // The entries are compressed and written here. When closing fails the archive remains open, so
    // it has to be discarded.
    if (zip_close(za) < 0) {
        error = "cannot write archive";
        zip_discard(za);
        zip_source_free(src);
        return false;
    }
    if (zip_source_open(src) < 0) {
        error = "cannot read archive back";
        zip_source_free(src);
        return false;
    }
    // The size is found by seeking to the end and asking for the position; the second seek returns
    // to the start for the read.
    zip_source_seek(src, 0, SEEK_END);
    auto size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    if (size < 0) {
        error = "cannot read archive back";
        zip_source_close(src);
        zip_source_free(src);
        return false;
    }
    out.assign(static_cast<std::size_t>(size), '\0');
    zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(src);
    zip_source_free(src);
    return true;
}

// Packages are written one by one, so a failure partway leaves the earlier archives on disk, but
// no new version file.
bool publishRelease(const fs::path& root, const json& release, std::string& error) {
    if (root.empty()) {
        error = "no content folder";
        return false;
    }
    if (!release.is_object()) {
        error = "release is not an object";
        return false;
    }
    std::string platform = release.value("platform", "");
    std::string version = release.value("version", "");
    if (version.empty()) {
        error = "no version";
        return false;
    }
    // The platform is expected with its trailing slash, which is cut off for the check: "android/"
    // is tested as "android". An empty platform publishes directly below the root.
    if (!platform.empty() && !resolveUnderRoot(root, platform.substr(0, platform.size() - 1))) {
        error = "bad platform folder";
        return false;
    }
    std::string text;
    if (release.contains("verlua")) text += "verlua:" + release["verlua"].get<std::string>() + "\n";
    if (release.contains("vercpp")) text += "vercpp:" + release["vercpp"].get<std::string>() + "\n";
    const json packages = release.value("packages", json::array());
    for (const auto& p : packages) {
        std::string path = p.value("path", "");
        std::string file = p.value("file", "");
        if (file.empty() || file.find('/') != std::string::npos || file == "..") {
            error = "bad package file name";
            return false;
        }
        std::map<std::string, std::string> entries;
        const json files = p.value("files", json::object());
        // Names under "files" get the package path in front, so "a.lua" in package "lua" becomes
        // "lua/a.lua", while "entries" are used verbatim. When names collide the later source
        // wins: files, then entries, then the folder.
        for (const auto& [name, content] : files.items()) entries[path + "/" + name] = content.get<std::string>();
        const json raw = p.value("entries", json::object());
        for (const auto& [name, content] : raw.items()) entries[name] = content.get<std::string>();
        if (p.contains("folder")) {
            auto folder = resolveUnderRoot(root, p["folder"].get<std::string>());
            if (!folder) {
                error = "bad package folder";
                return false;
            }
            std::error_code ec;
            for (auto it = fs::recursive_directory_iterator(*folder, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                if (!it->is_regular_file()) continue;
                std::ifstream in(it->path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                // generic_string() gives forward slashes on every platform, as zip entry names
                // need. For package "lua", the file ui/a.lua below the folder becomes
                // "lua/ui/a.lua".
                entries[path + "/" + fs::relative(it->path(), *folder).generic_string()] = bytes;
            }
        }
        std::string archive;
        if (!makeZip(entries, archive, error)) return false;
        // A release may state its own md5 or size to publish a list that disagrees with the
        // archive.
        std::string md5 = p.value("md5", md5Hex(archive));
        std::string size = p.contains("size") ? p["size"].dump() : std::to_string(archive.size());
        // Done after the md5 and size are taken, so the list describes the intact archive while
        // the stored one differs in its middle byte; for 1000 bytes that is index 500. The length
        // does not change.
        if (p.value("corrupt", false) && !archive.empty()) archive[archive.size() / 2] ^= 0x5a;
        if (!writeFile(root / platform / version / file, archive)) {
            error = "cannot write package " + file;
            return false;
        }
        text += path + ":" + md5 + ":" + size + ":" + file + "\n";
    }
    const json extra = release.value("extraLines", json::array());
    for (const auto& line : extra) text += line.get<std::string>() + "\n";
    // Written last, so that it lists only packages already stored. For platform "android/" and
    // version "1.0.2" it is android/version_1.0.2.txt, beside the folder android/1.0.2.
    if (!writeFile(root / platform / ("version_" + version + ".txt"), text)) {
        error = "cannot write the version file";
        return false;
    }
    return true;
}

void CdnService::install(HttpEndpoint& endpoint, const ServerInfo&) {
    endpoint.route(Method::Post, "/test/cdn/publish", "publish hot-update content below --root",
                   [root = root_](const Request& req, Response& res) {
                       // Malformed JSON gives a discarded value instead of an exception, and
                       // publishRelease rejects it as not an object.
                       auto body = json::parse(req.body, nullptr, false);
                       std::string error;
                       if (!publishRelease(root, body, error)) return replyText(res, error, 400);
                       replyJson(res, json{{"ok", true}});
                   });
}

}  // namespace kh::devserver
