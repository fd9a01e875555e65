"""Ploq's stand-in backend: an independent implementation of the backend's side of the wire."""
