#!/usr/bin/python3
"""Checks that every relative link in the documents names a file or folder that exists.

Documents: every .md file under docs/ and every README.md of the tree (build output,
dist/ and .git left out). Links are Markdown links and images,
[text](target) and ![alt](target); web addresses and in-page anchors are left alone, and
an anchor after a path is dropped before the path is looked up.

    check-links.py [root]

Prints each broken link as file:line: target and exits with 1 when there is one."""
import os
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
CODE_FENCE = re.compile(r"^\s*(```|~~~)")
INLINE_CODE = re.compile(r"`[^`]+`")
NOT_RELATIVE = re.compile(r"^([a-zA-Z][a-zA-Z0-9+.-]*:|#|/)")
SKIPPED_FOLDERS = {".git", "build", "dist"}


def documents(root):
    found = []
    docs = os.path.join(root, "docs")
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS)
        in_docs = folder == docs or folder.startswith(docs + os.sep)
        for name in sorted(files):
            if name == "README.md" or (in_docs and name.endswith(".md")):
                found.append(os.path.join(folder, name))
    return found


def prose(path):
    """The file's text with code blocks blanked out (line numbers kept) and inline code removed."""
    lines = []
    in_fence = in_indented = False
    previous_blank = True
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if CODE_FENCE.match(line):
                in_fence = not in_fence
                lines.append("")
                continue
            # An indented block after a blank line is code; indented lines inside a
            # paragraph or list item are its text.
            indented = line.startswith("    ") or line.startswith("\t")
            in_indented = indented and (previous_blank or in_indented)
            blank = not line.strip()
            lines.append("" if in_fence or in_indented else line)
            if not in_indented:
                previous_blank = blank
    return INLINE_CODE.sub(lambda code: "\n" * code.group(0).count("\n"), "\n".join(lines))


def broken_links(path):
    """(line number, target) of every relative link in the file whose target is missing."""
    broken = []
    text = prose(path)
    for link in LINK.finditer(text):
        target = link.group(1)
        if NOT_RELATIVE.match(target):
            continue
        relative = target.split("#", 1)[0]
        if relative and not os.path.exists(os.path.join(os.path.dirname(path), relative)):
            broken.append((text.count("\n", 0, link.start(1)) + 1, target))
    return broken


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    failures = 0
    checked = documents(root)
    for path in checked:
        for number, target in broken_links(path):
            print(f"{os.path.relpath(path, root)}:{number}: broken link: {target}")
            failures += 1
    if failures:
        print(f"{failures} broken link(s) in {len(checked)} documents")
        return 1
    print(f"links: {len(checked)} documents, every relative link names a file that exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
