// The conversation engine library; its parts live in this folder.
