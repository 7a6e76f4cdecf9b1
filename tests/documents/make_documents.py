# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""Writes the small documents beside this script: what a teacher's word
processor saves when the type is left as it was, each as small as a real
file of its kind can be, and a Windows shortcut. The tests read them as
look-alikes of Query.txt and as question files. Run it again after a change;
the bytes come out the same each time.

usage: python3 make_documents.py
"""

import os
import struct
import zipfile

QUESTION = "Сколько будет 2+2?"


def stored_zip(path, parts):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
        for name, data in parts:
            z.writestr(zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0)), data)


def docx(path):
    """The three parts a word-processing package cannot do without."""
    stored_zip(path, [
        ("[Content_Types].xml",
         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Default Extension="xml" ContentType="application/xml"/>'
         '<Override PartName="/word/document.xml" ContentType="application/'
         'vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
         '</Types>'),
        ("_rels/.rels",
         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
         '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
         '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
         'relationships/officeDocument" Target="word/document.xml"/>'
         '</Relationships>'),
        ("word/document.xml",
         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
         '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>'
         '<w:p><w:r><w:t>%s</w:t></w:r></w:p><w:p><w:r><w:t>-3</w:t></w:r></w:p>'
         '<w:p><w:r><w:t>+4</w:t></w:r></w:p>'
         '</w:body></w:document>' % QUESTION),
    ])


def odt(path):
    """The mimetype first and stored, as the format asks, then the manifest and content."""
    stored_zip(path, [
        ("mimetype", "application/vnd.oasis.opendocument.text"),
        ("META-INF/manifest.xml",
         '<?xml version="1.0" encoding="UTF-8"?>\n'
         '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" '
         'manifest:version="1.2">'
         '<manifest:file-entry manifest:full-path="/" '
         'manifest:media-type="application/vnd.oasis.opendocument.text"/>'
         '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
         '</manifest:manifest>'),
        ("content.xml",
         '<?xml version="1.0" encoding="UTF-8"?>\n'
         '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
         'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">'
         '<office:body><office:text><text:p>%s</text:p><text:p>-3</text:p><text:p>+4</text:p>'
         '</office:text></office:body></office:document-content>' % QUESTION),
    ])


def doc(path):
    """The header sector of a compound file, version 3, with an empty
    directory: what an old Word document begins with."""
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(16)
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + bytes(6)
    header += struct.pack("<IIIIIIIII", 0, 1, 0, 0, 0x1000, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    header += struct.pack("<I", 0) + b"\xFF\xFF\xFF\xFF" * 108
    assert len(header) == 512
    with open(path, "wb") as f:
        f.write(header)


def rtf(path):
    """As WordPad saves Russian text: Windows-1251 bytes as \\'xx escapes."""
    text = (r"{\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\froman\fcharset204 Times New Roman;}}" "\r\n"
            r"\f0\fs24 " + "".join("\\'%02x" % b for b in QUESTION.encode("cp1251")) + r"\par" "\r\n"
            r"-3\par" "\r\n" r"+4\par" "\r\n}")
    with open(path, "wb") as f:
        f.write(text.encode("ascii"))


def pdf(path):
    """One empty page; the cross-reference offsets are counted, not guessed."""
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"]
    data = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(data))
        data += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(data)
    data += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        data += b"%010d 00000 n \n" % offset
    data += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as f:
        f.write(data)


def lnk(path):
    """A shell link header alone, with no target: the 76 bytes every .lnk
    begins with, then the empty extra-data block that ends one."""
    data = struct.pack("<I", 0x4C) + bytes.fromhex("0114020000000000c000000000000046")
    data += struct.pack("<II", 0, 0x20) + bytes(24) + struct.pack("<IiIH", 0, 0, 1, 0) + bytes(10)
    assert len(data) == 76
    with open(path, "wb") as f:
        f.write(data + bytes(4))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for make, name in ((docx, "document.docx"), (odt, "document.odt"), (doc, "document.doc"),
                       (rtf, "document.rtf"), (pdf, "document.pdf"), (lnk, "shortcut.lnk")):
        make(os.path.join(here, name))


if __name__ == "__main__":
    main()
