#pragma once
// A small PDF writer for the sample manual and the viewer's tests: numbered objects, streams
// (plain or deflated), pages with their content and resources, and the cross-reference table.
// The catalog and the page tree are written last, so a file cut short loses them.
#include <zlib.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace gen {

class PdfWriter {
public:
    // A new object number, its body set later.
    int reserve() { return ++last_; }
    void set(int num, const std::string& body)
    {
        bodies_[num] = body;
        order_.push_back(num);
    }
    int add(const std::string& body)
    {
        const int n = reserve();
        set(n, body);
        return n;
    }
    static std::string streamBody(const std::string& dict, const std::string& data)
    {
        return "<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
               "\nendstream";
    }
    int addStream(const std::string& dict, const std::string& data)
    {
        return add(streamBody(dict, data));
    }
    int addDeflated(const std::string& dict, const std::string& data)
    {
        uLongf size = compressBound((uLong)data.size());
        std::string out(size, '\0');
        if (compress2((Bytef*)&out[0], &size, (const Bytef*)data.data(), (uLong)data.size(), 9) != Z_OK)
            return addStream(dict, data);
        out.resize(size);
        return add(streamBody(dict + " /Filter /FlateDecode", out));
    }
    // A page of the page tree: its content stream and its resource dictionary text.
    void addPage(const std::string& content, const std::string& resources,
                 const std::string& mediaBox = "[0 0 612 792]")
    {
        const int c = addStream("", content);
        pages_.push_back({c, resources, mediaBox});
    }
    // The whole file. trailerExtra goes into the trailer dictionary (an /Encrypt entry, say).
    std::string build(const std::string& trailerExtra = "")
    {
        const int pagesNum = reserve();
        std::string kids;
        for (const Page& p : pages_) {
            const int n = add("<< /Type /Page /Parent " + std::to_string(pagesNum) +
                              " 0 R /MediaBox " + p.mediaBox + " /Resources " + p.resources +
                              " /Contents " + std::to_string(p.content) + " 0 R >>");
            kids += std::to_string(n) + " 0 R ";
        }
        set(pagesNum, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
        const int root = add("<< /Type /Catalog /Pages " + std::to_string(pagesNum) + " 0 R >>");
        std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::map<int, size_t> at;
        for (int n : order_) {
            at[n] = out.size();
            out += std::to_string(n) + " 0 obj\n" + bodies_[n] + "\nendobj\n";
        }
        const size_t xref = out.size();
        out += "xref\n0 " + std::to_string(last_ + 1) + "\n0000000000 65535 f \n";
        char line[32];
        for (int n = 1; n <= last_; ++n) {
            snprintf(line, sizeof line, "%010zu 00000 n \n", at.count(n) ? at[n] : (size_t)0);
            out += line;
        }
        out += "trailer\n<< /Size " + std::to_string(last_ + 1) + " /Root " + std::to_string(root) +
               " 0 R " + trailerExtra + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return out;
    }

private:
    struct Page {
        int content;
        std::string resources, mediaBox;
    };
    int last_ = 0;
    std::map<int, std::string> bodies_;
    std::vector<int> order_;
    std::vector<Page> pages_;
};

inline bool writeFile(const std::string& path, const std::string& data)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = fwrite(data.data(), 1, data.size(), f) == data.size();
    return fclose(f) == 0 && ok;
}

}  // namespace gen
