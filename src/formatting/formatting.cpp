// Answer formatting library; its parts live in this folder.
